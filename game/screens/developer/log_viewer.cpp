/*
 * Reads the log file anew at each showing, splits it into lines and lists them in reverse. The
 * list is rebuilt before the scroll position is reset, and a row receives its line when it is
 * given a position.
 */
#include "game/screens/developer/log_viewer.h"

#include "engine/base/files.h"
#include "engine/text/text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/strings.h"

namespace ombrila {

void BtnLabelConsole::updateButton(const std::any& /*data*/, int /*position*/) {
    lName->setText(dataConsole);
}

KPXLogUIDialog* KPXLogUIDialog::create() {
    return KPXGuiPanelInterface::create<KPXLogUIDialog>(kName);
}

void KPXLogUIDialog::onShowLateUpdate() {
    recreateListAfterUpdate();
    resetPosition();
}

void KPXLogUIDialog::recreateListAfterUpdate() {
    // Cleared outside the attempt, so a failed read leaves an empty list and not the lines of the
    // last showing.
    idsList.clear();
    attempt("loadLOGS error", [this] {
        KPXFilesUtils::addBeforeSending();
        const std::string log = readFile(KPXFilesUtils::pathOf(KPXFilesUtils::LOG_NAME)).value();
        const auto lines = strings::split(log, "\n");
        idsList = {lines.rbegin(), lines.rend()};
    });
}

void KPXLogUIDialog::onUpdateButton(KPXButtonBaseScript& item, int position) {
    // Stored on the row because updateButton takes the text from there and ignores its arguments.
    static_cast<BtnLabelConsole&>(item).dataConsole = idsList.at(position);
    item.initAs({}, position, this);
}

}  // namespace ombrila
