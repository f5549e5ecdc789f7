// A sound, held in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::engine {

class Resources;

struct AudioClip {
    std::string Name;
    int SampleRate = 44100;             // samples per second and channel
    int Channels = 1;                   // 1 or 2
    std::vector<std::int16_t> Samples;  // the channels interleaved

    // In seconds.
    double Length() const { return static_cast<double>(Samples.size()) / Channels / SampleRate; }

    // From sounds/<name>.wav, which has 16 bits a sample.
    static std::shared_ptr<const AudioClip> LoadResource(const Resources& resources, std::string_view name);
};

}  // namespace halvane::engine
