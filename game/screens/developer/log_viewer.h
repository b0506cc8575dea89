/*
 * Declares the log's list panel and its row. The panel holds the lines as strings, and a row keeps
 * its own copy of the line it shows.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ui/list/list_panel.h"

namespace ombrila {

class Text;

/// One line of the log.
class BtnLabelConsole final : public KPXButtonBaseScript {
public:
    // Set by buildLogLine to a text inside the same row.
    Text* lName = nullptr;
    // Must be set before updateButton runs, which copies it into lName.
    std::string dataConsole;

    void updateButton(const std::any& data, int position) override;
};

/// Shows the log file, the newest line first.
class KPXLogUIDialog final : public VelqoInfinityGridPanel {
public:
    static constexpr const char* kName = "LogUIDialog";

    static KPXLogUIDialog* create();

    // Zero when the log could not be read.
    int getCount() override { return static_cast<int>(idsList.size()); }
    void onUpdateButton(KPXButtonBaseScript& item, int position) override;

private:
    void onShowLateUpdate() override;
    void recreateListAfterUpdate();

    std::vector<std::string> idsList;
};

class LogUIDialog final : public VelqoPanel {};

}  // namespace ombrila
