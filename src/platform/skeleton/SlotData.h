#pragma once
// A slot is one drawing place on a bone; slots are drawn in the order they are declared.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color;
    // Every attachment name some skin defines for this slot. Timelines and slots refer to an
    // attachment by its position in this list (its key) so that no name is looked up per frame.
    std::vector<std::string> attachmentNames;
    int setupAttachment = -1;  // key shown in the setup pose; -1 shows nothing
};

}  // namespace engine
