/*
 * One table of rows drives both halves of the work: from() fills a record from the JSON document
 * through it, and copyInto() walks the same rows to write the asset. A key added to the table is
 * therefore read and copied without further code.
 */
#include "game/services/server_data.h"

#include <array>
#include <type_traits>

namespace game {

namespace {

// A row whose two fields have one type, checked where the table is written.
template <class Value>
constexpr ServerData::Field copied(std::string_view name, Value ServerData::*member, Value APIData::*copiedTo) {
    return {name, member, copiedTo};
}

// The names on the two sides can differ: Time goes to SingularTime, URL to shareURL and
// TestingCount to TestingAdCount.
constexpr std::array kFields = {
    copied("Time", &ServerData::Time, &APIData::SingularTime),
    copied("SingularAdCount", &ServerData::SingularAdCount, &APIData::SingularAdCount),
    copied("SingularAPIKey", &ServerData::SingularAPIKey, &APIData::SingularAPIKey),
    copied("SingularSecretKey", &ServerData::SingularSecretKey, &APIData::SingularSecretKey),
    copied("AdjustAdCount", &ServerData::AdjustAdCount, &APIData::AdjustAdCount),
    copied("AdjustId", &ServerData::AdjustId, &APIData::AdjustId),
    copied("AdjustTime", &ServerData::AdjustTime, &APIData::AdjustTime),
    copied("Sandbox", &ServerData::Sandbox, &APIData::Sandbox),
    copied("TenjinTime", &ServerData::TenjinTime, &APIData::TenjinTime),
    copied("TenjinAdCount", &ServerData::TenjinAdCount, &APIData::TenjinAdCount),
    copied("TenjinId", &ServerData::TenjinId, &APIData::TenjinId),
    copied("KochavaId", &ServerData::KochavaId, &APIData::KochavaId),
    copied("KochavaTime", &ServerData::KochavaTime, &APIData::KochavaTime),
    copied("KochavaAdCount", &ServerData::KochavaAdCount, &APIData::KochavaAdCount),
    copied("URL", &ServerData::URL, &APIData::shareURL),
    copied("TestingCount", &ServerData::TestingCount, &APIData::TestingAdCount),
    copied("TestingTime", &ServerData::TestingTime, &APIData::TestingTime),
};

}  // namespace

std::span<const ServerData::Field> ServerData::fields() { return kFields; }

ServerData ServerData::from(const engine::JsonFields& document) {
    ServerData data;
    document.readInto(data, fields());
    return data;
}

void ServerData::copyInto(APIData& apiData, bool testMode) const {
    // Each row is copied whatever its value, so a key the document lacked replaces the asset's
    // value with 0 or an empty string.
    for (const Field& field : fields())
        std::visit(
            [&](auto member, auto copiedTo) {
                // Visiting two variants compiles this body for every pairing of their types, and
                // the condition removes the assignments between unlike types. No row is lost by
                // it, since copied() accepts only pairs of one type.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(this->*member)>,
                                             std::remove_cvref_t<decltype(apiData.*copiedTo)>>)
                    apiData.*copiedTo = this->*member;
            },
            field.member, field.copiedTo);
    if (!testMode) return;
    // This has to follow the loop, which would otherwise put the services' own values back. With
    // Time 60 and TestingTime 5, SingularTime is first 60 and ends as 5.
    apiData.TenjinTime = apiData.SingularTime = apiData.AdjustTime = apiData.KochavaTime = TestingTime;
    apiData.TenjinAdCount = apiData.SingularAdCount = apiData.AdjustAdCount = apiData.KochavaAdCount = TestingCount;
}

}  // namespace game
