/*
 * Decodes one code point per call: the lead byte gives the length and the top bits, and each
 * continuation byte adds six more. The position moves past the whole sequence only once all its
 * bytes have been checked.
 */
#include "engine/render/utf8.h"

namespace engine {

char32_t Utf8::next(std::string_view text, std::size_t& position) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // The caller must keep position below text.size(); there is no check for an empty rest.
    const unsigned char lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    int length = 0;
    char32_t codepoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        ++position;
        return kReplacement;
    }
    if (position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char continuation = byte(position + i);
        if ((continuation & 0xC0) != 0x80) {
            ++position;
            return kReplacement;
        }
        // For C3 A9, 3 shifted by six plus 0x29 gives U+00E9.
        codepoint = (codepoint << 6) | (continuation & 0x3F);
    }
    position += length;
    return codepoint;
}

}  // namespace engine
