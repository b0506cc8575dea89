#pragma once

namespace ombrila {

/// Deletes what the game keeps in the save folder, and nothing else: the user may have named any
/// folder. It waits for the end of the run, when no worker or log line can bring a file back.
void eraseGameFilesAtRunEnd();

}  // namespace ombrila
