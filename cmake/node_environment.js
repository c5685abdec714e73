// Run before main() in the programs built for node: they see the host's environment (the
// locale's variables above all) as a native program does, with none of emscripten's defaults.
// A program that reads no variable has no ENV.
Module["preRun"] = [function () {
  if (typeof ENV === "undefined") return;
  for (const name of ["USER", "LOGNAME", "PATH", "PWD", "HOME", "LANG", "_"]) ENV[name] = undefined;
  Object.assign(ENV, process.env);
}];
