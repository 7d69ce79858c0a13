/*
 * Makes the path of a volume in a given folder from the name of the GEDCOM file.
 */
#include "gedcom/shared/volumes.h"

#include "platform/path.h"
#include "platform/text.h"

namespace trelox {

std::string VolumePath(const std::string& folder, const std::string& gedcomPath, int volume) {
    std::string name = platform::FileNameOf(gedcomPath);
    if (volume != kFirstVolume) {
        // Everything from the first dot on is replaced: volume 0 of "my.tree.ged" is "my.G00".
        name = name.substr(0, name.find('.')) + platform::Format(".G%02d", volume);
    }
    return platform::FindFile(folder, name);
}

}  // namespace trelox
