/*
 * Simulates flat particles in world space and draws them as one list of quads. A particle's random
 * properties are fixed when it is emitted; updates then move, turn and age it, and drawing derives
 * size, shade and fade from its age and angle. Enabling only marks a burst as due, which the next
 * update emits, and disabling drops the particles.
 */
#include "engine/render/particle_system.h"

#include "engine/core/clock.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace halvane::engine {
namespace {

// Turning over faster than it spins keeps a tumbling particle from repeating its pose.
constexpr float kTumblePerSpin = 1.7f;
constexpr float kEdgeOnBrightness = 0.72f;

}  // namespace

void ParticleSystem::Emit(int count) {
    // What does not fit under MaxParticles is dropped, not saved for later.
    for (; count > 0 && std::ssize(_particles) < MaxParticles; --count) _particles.push_back(MakeParticle());
}

void ParticleSystem::OnCreate() {
    // Differs from one system to the next, yet a run on a simulated clock always looks the same.
    std::seed_seq seed{Clock::Instance().FrameCount(), std::uint64_t(GetNode().GetScene().NodeCount()),
                       std::uint64_t(GetNode().SiblingIndex())};
    _random.seed(seed);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _burstDue = true;
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleSystem::Update() {
    if (std::exchange(_burstDue, false)) Emit(BurstOnEnable);

    const float elapsed = Clock::Instance().DeltaTime();
    // An exponential makes drag independent of the frame rate: two steps of 0.1 seconds slow a
    // particle as much as one of 0.2.
    const float kept = std::exp(-Drag * elapsed);
    for (Particle& particle : _particles) {
        particle.Velocity = (particle.Velocity + Gravity * elapsed) * kept;
        particle.Position += particle.Velocity * elapsed;
        particle.Angle += particle.Spin * elapsed;
        particle.Age += elapsed;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

float ParticleSystem::Pick(Range range) {
    return Lerp(range.Min, range.Max, std::generate_canonical<float, 24>(_random));
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    // Picking the cosine evenly, not the angle, keeps directions from crowding around the axis. A
    // Spread of 180 gives cosines from -1 to 1, the whole sphere.
    const float up = Pick({std::cos(glm::radians(Spread)), 1}), around = Pick({0, 2 * kPi});
    const float out = std::sqrt(std::max(0.0f, 1 - up * up));
    const Vector3 direction(out * std::cos(around), up, out * std::sin(around));
    // Braces fix the order of the three draws, which the arguments of a plain call would leave
    // open, so a seed gives the same particles again.
    const Vector3 offset{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Color shade = Palette.empty() ? kWhite : Palette[_random() % Palette.size()];
    const float spin = glm::radians(Pick(Spin));
    return {
        .Position = GetNode().TransformPoint(offset * EmitterSize),
        .Velocity = GetNode().Rotation() * direction * Pick(Speed),
        .Tint = Multiply(StartColor, shade),
        .Size = Pick(Size),
        .Lifetime = std::max(1e-3f, Pick(Lifetime)),
        .Angle = spin == 0 ? 0 : Pick({0, 2 * kPi}),
        .Spin = _random() % 2 ? spin : -spin,
    };
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty()) return;

    TextureRegion region;
    if (Sprite) {
        // One raster serves all the particles, chosen for the largest width in the range and the
        // scale at the node's position.
        const float largest =
            Size.Max * std::max(1.0f, EndScale) * painter.View().PixelsPerUnitAt(GetNode().Position());
        region = Sprite->Region(RasterScale(Matrix4(largest / Sprite->Size().x)));
    }
    const Quaternion facing = (FaceCamera ? painter.View().GetNode() : GetNode()).Rotation();
    _list.Clear();
    for (const Particle& particle : _particles) AddQuad(particle, facing, region);
    painter.DrawFlat(_list, Matrix4(1));
}

void ParticleSystem::AddQuad(const Particle& particle, Quaternion facing, const TextureRegion& region) {
    const float life = particle.Age / particle.Lifetime, left = 1 - life;
    // Most of the change comes early. With an EndScale of 3, a particle halfway through its life
    // is already 2.5 times its first size.
    const float size = particle.Size * Lerp(EndScale, 1.0f, left * left);
    const float turnedOver = Tumble ? std::cos(particle.Angle * kTumblePerSpin) : 1;
    const Quaternion pose = facing * glm::angleAxis(particle.Angle, kForward);
    const Vector3 across = pose * kRight * size, along = pose * kUp * (size * Aspect * turnedOver);

    const Color lit = Lerp(kBlack, particle.Tint, Lerp(kEdgeOnBrightness, 1.0f, std::abs(turnedOver)));
    // With a FadeFraction of 0.3, a particle with 0.15 of its life left has half its alpha. The
    // lower bound avoids dividing by zero when the fraction is 0.
    const Pixel tint = Pixel::From(lit.WithAlpha(particle.Tint.a * Clamp01(left / std::max(1e-3f, FadeFraction))));
    const auto corner = [&](float x, float y) {
        // y runs down the picture while `along` points up, hence the opposite signs.
        const Vector3 position = particle.Position + across * (x - 0.5f) + along * (0.5f - y);
        return DrawVertex{.Position = position,
                          .Uv = region.Uv.Position + region.Uv.Size * Vector2(x, y),
                          .Tint = tint,
                          .Depth = position.z};
    };
    _list.AddQuad(region.Source, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace halvane::engine
