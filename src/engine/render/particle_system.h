// Bursts of small flat things: confetti, sparks, a ring of light.
#pragma once

#include <random>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace halvane::engine {

// Particles leave the node along its y axis and then fly in the world, on scaled time. The defaults are confetti.
class ParticleSystem : public Drawable {
public:
    // Each particle draws a value from the range.
    struct Range {
        float Min = 0, Max = 0;
    };

    Color StartColor = kWhite;
    std::vector<Color> Palette;  // when given, each particle takes one of these times StartColor
    SpritePtr Sprite;            // plain rectangles when null

    Range Lifetime{1.2f, 2};  // seconds
    Range Speed{10, 22};
    Range Size{0.35f, 0.6f};    // the width
    float Aspect = 0.6f;        // height over width
    float EndScale = 1;         // the size at the end of a life, as a multiple of that at its start
    float FadeFraction = 0.3f;  // the last part of a life, over which the particle fades

    float Spread = 25;      // degrees from the y axis; 180 is every direction
    Vector3 EmitterSize{};  // a box around the node, in which particles start
    Vector3 Gravity{0, -18, 0};
    float Drag = 1.6f;  // the rate at which speed is lost, per second

    Range Spin{200, 600};    // degrees a second, either way round; with none a particle stays upright
    bool Tumble = true;      // also turns over in depth, catching the light
    bool FaceCamera = true;  // otherwise particles lie in the node's xy plane

    int BurstOnEnable = 0;  // emitted in the first update after being enabled, when the node has been placed
    int MaxParticles = 500;

    void Emit(int count);
    void Clear() { _particles.clear(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 Position{}, Velocity{};
        Color Tint;
        float Size = 0, Age = 0, Lifetime = 0;
        float Angle = 0, Spin = 0;  // radians
    };

    float Pick(Range range);
    Particle MakeParticle();
    void AddQuad(const Particle& particle, Quaternion facing, const TextureRegion& region);

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _burstDue = false;
    DrawList _list;
};

}  // namespace halvane::engine
