#pragma once

// An icon of the resources that the backend shows by its number alone (the page, the headless
// backend): LoadIcon hands out one object per resource, for as long as the program runs.
struct IconResource {
  int id = 0;
};
