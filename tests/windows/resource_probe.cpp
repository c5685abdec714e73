// A program that does nothing: it carries the calculator's resources for the resource tests
// while there is no Windows calculator to carry them.
int main() { return 0; }
