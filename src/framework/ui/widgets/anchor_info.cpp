/*
 * Names the four edge offsets for reflection, each under the name of its member.
 */
#include "framework/ui/widgets/anchor_info.h"

#include "base/reflection.h"

namespace Zelvoran::Ui {

void AnchorInfo::Describe(Reflect<AnchorInfo>& type) {
    type.Field("left", &AnchorInfo::left);
    type.Field("right", &AnchorInfo::right);
    type.Field("top", &AnchorInfo::top);
    type.Field("bottom", &AnchorInfo::bottom);
}

}
