#pragma once
#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/inspector.h"
#include "engine/core/scene_object.h"

// Writes down what components show the inspector, as text by field name: numbers in their
// shortest exact form, vectors and colours as "(x, y, ...)", references as the target's path or
// "absent".
class RecordingInspector final : public engine::Inspector {
public:
    std::map<std::string, std::string, std::less<>> fields;

    void field(std::string_view name, bool value) override { put(name, value ? "true" : "false"); }
    void field(std::string_view name, int value) override { put(name, std::to_string(value)); }
    void field(std::string_view name, float value) override { put(name, fmt::format("{}", value)); }
    void field(std::string_view name, engine::Vec2 v) override { put(name, fmt::format("({}, {})", v.x, v.y)); }
    void field(std::string_view name, engine::Vec3 v) override {
        put(name, fmt::format("({}, {}, {})", v.x, v.y, v.z));
    }
    void field(std::string_view name, engine::Color c) override {
        put(name, fmt::format("({}, {}, {}, {})", c.x, c.y, c.z, c.w));
    }
    void field(std::string_view name, std::string_view value) override { put(name, std::string(value)); }
    void reference(std::string_view name, const engine::SceneObject* target) override {
        put(name, target ? target->path() : "absent");
    }

    // What the component shows now, from a fresh record.
    static std::map<std::string, std::string, std::less<>> of(const engine::Component& component) {
        RecordingInspector seen;
        component.describe(seen);
        return seen.fields;
    }

private:
    void put(std::string_view name, std::string value) { fields[std::string(name)] = std::move(value); }
};
