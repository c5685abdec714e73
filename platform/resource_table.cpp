/*
 * Each lookup scans its list in kAppResources from the front, so the first entry wins if a number
 * repeats.
 */
#include "platform/resource_table.h"

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate* dialog : kAppResources.dialogs) {
    if (dialog->id == id) return dialog;
  }
  return nullptr;
}

const DialogTemplate* FindNarrowDialogTemplate(int id) {
  // With no narrow layouts the loop body never runs and the result is nullptr.
  for (const DialogTemplate* dialog : kAppResources.narrowDialogs) {
    if (dialog->id == id) return dialog;
  }
  return nullptr;
}

const StringResource* FindStringResource(int id) {
  // Bound by reference, so the address returned is the table's own element, not a loop copy.
  for (const StringResource& entry : kAppResources.strings) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const IconPicture* FindIcon(int id) {
  for (const IconPicture& icon : kAppResources.icons) {
    if (icon.id == id) return &icon;
  }
  return nullptr;
}
