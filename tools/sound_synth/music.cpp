/*
 * Composes two looping songs from tables of chords and melody phrases. Each song sets a tempo,
 * makes a band whose buffers last exactly its bars, and fills them bar by bar with pad, bass,
 * arpeggio and drums. Melody phrases are laid over the chords next, and mixDown comes last because
 * it works on what the buffers hold by then. The buffers wrap, so notes still fading after the
 * last bar carry on at the start and the loop has no gap.
 */
#include "tools/sound_synth/music.h"

#include <array>
#include <vector>

#include "tools/sound_synth/instruments.h"
#include "tools/sound_synth/ping_pong_echo.h"

namespace tools {

namespace {

constexpr int kBeatsPerBar = 4;

// Notes are MIDI numbers. The arpeggio patterns pick from tones by index, so their shape depends
// on the low-to-high order.
struct Chord {
    int bass;                   // the bass note
    std::array<int, 4> tones;   // the pad's voicing, low to high
};

// A melody note: where it starts (in beats from the start of its phrase), how long it is held.
struct Note {
    // The phrases below span four bars, so beats run from 0 to 16 and beat 8 opens the third bar.
    double beat;
    double beats;
    int note;
};

// Times of a song in seconds, counted in bars and beats.
class Tempo {
public:
    explicit Tempo(double beatsPerMinute) : beatSeconds_(60.0 / beatsPerMinute) {}
    double seconds(double beats) const { return beats * beatSeconds_; }
    // Bars count from zero: at 120 beats a minute a bar lasts 2 s and bar 4 starts at 8 s.
    double barStart(int bar) const { return seconds(bar * kBeatsPerBar); }
    // The start of the bar after the last one is the loop's length: 12 bars at 90 and 16 bars at
    // 120 both give 32 s.
    double loopSeconds(int bars) const { return barStart(bars); }

private:
    double beatSeconds_;
};

// The instruments of one song, each into its own buffer, mixed at the end.
class Band {
public:
    // The three seeds are fixed, so a song comes out the same each time, and they differ, so each
    // instrument has its own noise.
    explicit Band(double seconds)
        : dry(Music::kSampleRate, 2, seconds, SampleBuffer::Ends::Wrap),
          ringing(Music::kSampleRate, 2, seconds, SampleBuffer::Ends::Wrap),
          singing(Music::kSampleRate, 2, seconds, SampleBuffer::Ends::Wrap),
          rhythm(dry, 7),
          arpeggio(ringing, 8),
          melody(singing, 9) {}

    // Each note is held for 90% of its written length, and the lead's release fills the gap: at
    // 120 a one-beat note is held 0.45 s of 0.5 s.
    void playPhrase(const Tempo& tempo, const std::vector<Note>& phrase, int firstBar, float velocity) {
        for (const Note& note : phrase)
            melody.lead(note.note, {tempo.barStart(firstBar) + tempo.seconds(note.beat), tempo.seconds(note.beats) * 0.9,
                                    velocity, 0.1f});
    }

    // The arpeggio and the melody get their own echoes; everything is then mastered into one loop.
    SampleBuffer mixDown(const Tempo& tempo) {
        // Works on a copy, so the band's own buffers stay as played. The echoes read from those
        // buffers and not from the mix, which keeps pad, bass and drums free of echo.
        SampleBuffer out = dry;
        out.mix(ringing, 1.0f);
        out.mix(singing, 1.0f);
        // The delay is set in beats and follows the tempo: three quarters of a beat is 0.5 s at 90
        // and 0.375 s at 120.
        PingPongEcho::add(ringing, out, tempo.seconds(0.75), 0.38f, 5);
        PingPongEcho::add(singing, out, tempo.seconds(1.0), 0.22f, 3);
        // Mastering comes after the echoes so that it sees the full sum.
        out.master(0.8f, 0.8f);
        return out;
    }

    // The buffers must be declared before the instruments, which hold references to them and are
    // built in this order. Copying a Band would leave the copy's instruments writing into the
    // first one's buffers.
    SampleBuffer dry;
    SampleBuffer ringing;
    SampleBuffer singing;
    Instruments rhythm;
    Instruments arpeggio;
    Instruments melody;
};

// Held for 92% of the bar; the pad's long release then overlaps the next chord. The pan of 0 has
// no effect, as the pad spreads its voices itself.
void playPad(Band& band, const Tempo& tempo, const Chord& chord, int bar, float velocity) {
    for (const int tone : chord.tones)
        band.rhythm.pad(tone, {tempo.barStart(bar), tempo.seconds(kBeatsPerBar) * 0.92, velocity, 0.0f});
}

// ---- menu ----

const std::array<Chord, 4> kMenuChords = {{
    {41, {53, 57, 60, 64}},  // F major seventh
    {45, {55, 57, 60, 64}},  // A minor seventh
    {38, {53, 57, 60, 62}},  // D minor seventh
    {46, {53, 57, 58, 62}},  // B-flat major seventh
}};

const std::vector<Note> kMenuTune = {
    {0, 1, 69},    {1, 1, 72},    {2, 2, 76},                  // F
    {4, 1.5, 76},  {5.5, 0.5, 74}, {6, 2, 72},                 // Am
    {8, 1, 74},    {9, 1, 77},    {10, 1, 76},  {11, 1, 74},   // Dm
    {12, 3, 74},   {15, 1, 72},                                // B-flat
};
const std::vector<Note> kMenuAnswer = {
    {0, 1, 72},    {1, 1, 69},    {2, 1, 72},   {3, 1, 77},    // F
    {4, 2, 76},    {6, 1, 72},    {7, 1, 76},                  // Am
    {8, 1.5, 77},  {9.5, 0.5, 76}, {10, 1, 74}, {11, 1, 69},   // Dm
    {12, 2, 70},   {14, 2, 69},                                // B-flat, home again to the F of the loop's start
};

// Indices into a chord's four tones, one per eighth note. Over the first chord, raised an octave,
// this plays 65, 69, 72, 76, 72, 76, 69, 72.
constexpr std::array<int, 8> kMenuArpeggio = {0, 1, 2, 3, 2, 3, 1, 2};

}  // namespace

SampleBuffer Music::menu() {
    constexpr int kBars = 12;
    const Tempo tempo(90);
    Band band(tempo.loopSeconds(kBars));
    for (int bar = 0; bar < kBars; ++bar) {
        // Twelve bars are three rounds of the four chords. The bar count must stay a multiple of
        // four for the loop to return to the first chord in turn.
        const Chord& chord = kMenuChords[bar % kMenuChords.size()];
        const double start = tempo.barStart(bar);
        playPad(band, tempo, chord, bar, 0.16f);
        band.rhythm.bass(chord.bass, {start, tempo.seconds(2.5), 0.45f, 0.0f});
        // The octave enters at beat 2.5 as the low note's hold ends, and is held until 0.2 beats
        // before the next bar.
        band.rhythm.bass(chord.bass + 12, {start + tempo.seconds(2.5), tempo.seconds(1.3), 0.3f, 0.0f});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int tone = chord.tones[kMenuArpeggio[eighth]] + 12;
            const float velocity = eighth % 2 == 0 ? 0.2f : 0.14f;
            band.arpeggio.bell(tone, {start + tempo.seconds(eighth * 0.5), tempo.seconds(0.45), velocity,
                                      eighth % 2 == 0 ? -0.35f : 0.35f});
        }
        // The first four bars are an introduction without drums; hats and kicks enter in bar 4
        // together with the melody.
        if (bar >= 4) {
            for (int eighth = 0; eighth < 8; ++eighth)
                band.rhythm.hat(start + tempo.seconds(eighth * 0.5), eighth % 2 == 0 ? 0.1f : 0.06f, 0.4f);
            band.rhythm.kick(start, 0.35f);
            band.rhythm.kick(start + tempo.seconds(2.5), 0.25f);
        }
    }
    // Each phrase covers one round of the chords, so it has to start on a multiple of four bars to
    // fit the harmony it was written over.
    band.playPhrase(tempo, kMenuTune, 4, 0.26f);
    band.playPhrase(tempo, kMenuAnswer, 8, 0.26f);
    return band.mixDown(tempo);
}

namespace {

// ---- run ----

const std::array<Chord, 4> kRunChords = {{
    {45, {57, 60, 64, 69}},  // A minor
    {41, {57, 60, 65, 69}},  // F major
    {48, {55, 60, 64, 67}},  // C major
    {43, {55, 59, 62, 67}},  // G major
}};

const std::vector<Note> kRunTune = {
    {0, 1.5, 76},  {1.5, 0.5, 74}, {2, 1, 72},   {3, 1, 69},                 // Am
    {4, 1.5, 72},  {5.5, 0.5, 69}, {6, 0.5, 72}, {6.5, 0.5, 74}, {7, 1, 72}, // F
    {8, 1, 67},    {9, 1, 72},     {10, 1.5, 76}, {11.5, 0.5, 74},           // C
    {12, 2, 74},   {14, 1, 71},    {15, 1, 67},                              // G
};
const std::vector<Note> kRunHigh = {
    {0, 0.5, 76},  {0.5, 0.5, 79}, {1, 2, 81},   {3, 1, 79},   // Am
    {4, 1.5, 77},  {5.5, 0.5, 76}, {6, 2, 72},                 // F
    {8, 1, 76},    {9, 1, 79},     {10, 1, 76},  {11, 1, 72},  // C
    {12, 3, 74},                                               // G
};
// The tune again, its last bar climbing back to the loop's first chord.
const std::vector<Note> kRunTuneAgain = {
    {0, 1.5, 76},  {1.5, 0.5, 74}, {2, 1, 72},   {3, 1, 69},                 // Am
    {4, 1.5, 72},  {5.5, 0.5, 69}, {6, 0.5, 72}, {6.5, 0.5, 74}, {7, 1, 72}, // F
    {8, 1, 67},    {9, 1, 72},     {10, 1.5, 76}, {11.5, 0.5, 74},           // C
    {12, 1, 74},   {13, 1, 71},    {14, 1, 74},  {15, 1, 76},                // G
};

// Climbs three times, then runs back down on the last beat of the bar.
constexpr std::array<int, 16> kRunArpeggio = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 3, 2, 1, 0};
// Semitones added to the bass note: the octave jumps fall on the second and fourth beats, where
// the snare plays.
constexpr std::array<int, 8> kRunBassOctaves = {0, 0, 12, 0, 0, 0, 12, 0};

// A kick on each beat, the first one stronger. The snare joins from bar 4 on the second and fourth
// beats.
void playRunDrums(Band& band, const Tempo& tempo, int bar) {
    const double start = tempo.barStart(bar);
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        band.rhythm.kick(start + tempo.seconds(beat), beat == 0 ? 0.75f : 0.6f);
        if (bar >= 4 && beat % 2 == 1) band.rhythm.snare(start + tempo.seconds(beat), 0.4f);
    }
    // Eighth-note hats; sixteenths while the high phrase sings.
    const int hats = bar >= 8 && bar < 12 ? 16 : 8;
    for (int hit = 0; hit < hats; ++hit) {
        const double beat = hit * (4.0 / hats);
        // Doubling the beat and dropping the fraction tells which half of the beat a hit is in:
        // 0.75 becomes 1, the louder second half. With sixteenths two loud hits therefore follow
        // two soft ones; with eighths they alternate.
        const bool offBeat = static_cast<int>(beat * 2) % 2 == 1;
        band.rhythm.hat(start + tempo.seconds(beat), offBeat ? 0.24f : 0.12f, 0.3f);
    }
}

}  // namespace

// Bars 0 to 3 have no melody or snare; the three phrases then fill bars 4 to 15, one round of the
// chords each.
SampleBuffer Music::run() {
    constexpr int kBars = 16;
    const Tempo tempo(120);
    Band band(tempo.loopSeconds(kBars));
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kRunChords[bar % kRunChords.size()];
        const double start = tempo.barStart(bar);
        playPad(band, tempo, chord, bar, 0.12f);
        playRunDrums(band, tempo, bar);
        // Each bass note is held 0.19 s of its 0.25 s, which keeps the line detached.
        for (int eighth = 0; eighth < 8; ++eighth)
            band.rhythm.bass(chord.bass + kRunBassOctaves[eighth],
                             {start + tempo.seconds(eighth * 0.5), tempo.seconds(0.38), eighth % 2 == 0 ? 0.5f : 0.38f, 0.0f});
        // The bells are held 0.1 s of each 0.125 s step, but their release lets them ring over the
        // next ones.
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const int tone = chord.tones[kRunArpeggio[sixteenth]] + 12;
            const float velocity = sixteenth % 4 == 0 ? 0.17f : 0.11f;
            band.arpeggio.bell(tone, {start + tempo.seconds(sixteenth * 0.25), tempo.seconds(0.2), velocity,
                                      sixteenth % 2 == 0 ? -0.4f : 0.4f});
        }
    }
    band.playPhrase(tempo, kRunTune, 4, 0.24f);
    band.playPhrase(tempo, kRunHigh, 8, 0.24f);
    band.playPhrase(tempo, kRunTuneAgain, 12, 0.24f);
    return band.mixDown(tempo);
}

}  // namespace tools
