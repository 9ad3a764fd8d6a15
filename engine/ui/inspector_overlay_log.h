#pragma once
#include <memory>

struct ImGuiTextFilter;

namespace engine {

class Log;

// The inspector's log panel: the log's last lines, oldest first, through a text filter ("incl,-excl"
// as ImGui's filters read it). Engine diagnostics ("[engine] ...") stand out in a colour of their own.
class InspectorOverlayLog {
public:
    InspectorOverlayLog();
    ~InspectorOverlayLog();
    InspectorOverlayLog(const InspectorOverlayLog&) = delete;
    InspectorOverlayLog& operator=(const InspectorOverlayLog&) = delete;

    void draw(Log& log);

private:
    std::unique_ptr<ImGuiTextFilter> filter_;
};

}  // namespace engine
