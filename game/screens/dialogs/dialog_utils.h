#pragma once

#include <string>

#include "framework/ui/panels/panel.h"

namespace ombrila {

/// A close callback that runs the action, if there is one, whichever button closed the panel.
OnClosePanel ignoringResult(Action action);

/// The game's messages. Each is shown in the next frame, so any thread may ask for one, and any
/// callback may be empty.
namespace DialogUtils {

void showDialogOK(std::string message, OnClosePanel callback);
/// The same under a sprite.
void showIllustrated(std::string sprite, std::string message, OnClosePanel callback);
/// Whether the one message dialog holds no message now, so that a new one would take none's place.
/// Main thread only.
bool isMessageDialogFree();
/// Shows the message and the first two buttons, and runs the action of the one that is tapped.
void showDialogFor(KPXDialogConfig config);
/// The callback gets DialogOK for yes, and DialogClose for no.
void showDialogYesNo(std::string message, OnClosePanel callback);
/// Only once the game has started: start-up has a dialog of its own for that.
void showNoInternetDialog();
/// The gift that follows the start levels.
void showDialogClaimForWinUI(OnClosePanel callback);
/// Opens the store's review flow unless it was opened in the last few days. Main thread only.
void showRateAppDialog(Action endCallback);
inline void askIfWeCanUseNotifications() {}

}  // namespace DialogUtils

}  // namespace ombrila
