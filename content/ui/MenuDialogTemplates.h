#pragma once

namespace content {

// Registers the templates of the menus' resource, settings and level-up dialogs, adds them to the
// dialog factory's list, and installs them where the layers below open them: the fight manager's
// insufficient-energy dialog and the pause dialog's settings. Safe to call more than once.
void RegisterMenuDialogTemplates();

}  // namespace content
