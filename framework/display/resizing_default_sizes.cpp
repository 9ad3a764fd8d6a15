#include "framework/display/resizing_default_sizes.h"

namespace framework {

ResizingDefaultSizes& ResizingDefaultSizes::Instance(engine::World& world) {
    if (ResizingDefaultSizes* live = instance.get()) return *live;
    engine::SceneObject& holder = world.create("ResizingDefaultSizes");
    holder.keepAcrossLoads();
    ResizingDefaultSizes& created = holder.add<ResizingDefaultSizes>();
    instance = &created;  // also when the creation callback waits for a build in progress
    return created;
}

}  // namespace framework
