// The shaders of meshes. They work in view space, and straight on sRGB values, which keeps colours as they were
// chosen and costs no conversions. MATTE, GLOSSY, TEXTURED, METALLIC and FOG leave out what a material does not need,
// because a software rasteriser pays for both sides of a branch.
#pragma once

namespace halvane::engine::gl {

// For both stages: a matte surface is lit at its vertices, a glossy one at each pixel.
inline constexpr const char* kDiffuseLight = R"(
uniform vec4 toLight;  // w: intensity
uniform vec4 lightColor;
uniform vec4 ambient;

// The light wraps round the form, and the shade keeps the surface's hue instead of turning grey.
vec3 Diffuse(vec3 base, vec3 normal) {
    float sunlit = clamp(dot(normal, toLight.xyz) * 0.75 + 0.25, 0.0, 1.0);
    vec3 light = ambient.rgb * (0.92 + 0.08 * normal.y) + lightColor.rgb * (toLight.w * sunlit);
    return base * light * mix(base * 0.3 + 0.7, vec3(1.0), sunlit);
}
)";

// The locations follow the order of the attributes in the mesh pass's Upload. The preamble must
// bring kDiffuseLight, because MATTE calls Diffuse; in that variant the light is worked out here
// and interpolated across the triangle, while the others pass on the plain product of base colour
// and tint. The normal is normalised before lighting because normalToView can change its length.
// Tiling scales the coordinates past 1, where the repeating wrap mode takes over: a tiling of 2
// shows the picture twice along each axis.
inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
uniform mat4 toView;
uniform mat4 normalToView;
uniform mat4 projection;
uniform vec4 baseColor;
uniform vec4 tiling;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 inView = toView * vec4(position, 1.0);
    gl_Position = projection * inView;
    vPosition = inView.xyz;
    vNormal = mat3(normalToView) * normal;
    vUv = uv * tiling.xy;
    vColor = baseColor * tint;
#ifdef MATTE
    vColor.rgb = Diffuse(vColor.rgb, normalize(vNormal));
#endif
})";

// Texels come premultiplied and are divided by their alpha before lighting; the 0.004 avoids a
// division by zero. The result is premultiplied again, as the blend function expects, and the fog
// colour is scaled by alpha for the same reason. METALLIC works only inside GLOSSY. With an
// exponent of 32, an alignment of 1 gives a highlight of 1, and 0.9 gives 0.9 / 4.1, about 0.22,
// before squaring. Shine also adds cover, so reflections show on clear surfaces: alpha 0.2 with a
// shine of 0.5 ends at 0.6.
inline constexpr const char* kMeshFragmentShader = R"(
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D baseMap;
uniform vec4 emission;
uniform vec4 surface;    // highlight exponent, highlight strength, metallic, 1 when transparent
uniform vec4 rimColor;   // times its strength
uniform vec4 fogColor;
uniform vec4 fogCurve;   // clearness = (x + y * distance) * 2 ^ -(z * distance + w * distance ^ 2)
out vec4 color;

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(baseMap, vUv);
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    float alpha = mix(1.0, base.a, surface.w);
    vec3 body = base.rgb;
    vec3 shine = vec3(0.0);

#ifdef GLOSSY
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = -normalize(vPosition);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    vec3 mirrored = 2.0 * facing * normal - toEye;
    body = Diffuse(body, normal);
    vec3 highlightColor = lightColor.rgb;

#ifdef METALLIC
    // A studio: a bright ceiling, a dark line at the horizon and a floor that throws light back.
    float height = mirrored.y + 0.25 * mirrored.x;
    float studio = 0.38 + 0.8 * smoothstep(-0.15, 0.35, height) + 0.5 * smoothstep(0.35, 1.0, -height);
    body = mix(body, base.rgb * studio + max(studio - 1.0, 0.0), surface.z);
    highlightColor *= mix(vec3(1.0), base.rgb * 0.5 + 0.5, surface.z);
#endif

    // A rational stand-in for a power, overdriven so that the highlight has a core like a lamp's reflection.
    float aligned = max(dot(mirrored, toLight.xyz), 0.0);
    float highlight = aligned / (surface.x - surface.x * aligned + aligned);
    float edge = 1.0 - facing;
    shine = highlightColor * (surface.y * min(1.5 * highlight * highlight, 1.0)) + rimColor.rgb * (edge * edge);
#endif

    body = min(body + emission.rgb, 1.0) * alpha;
    color = vec4(body + shine * (1.0 - body), alpha);
    color.a += (1.0 - alpha) * min(max(shine.r, max(shine.g, shine.b)), 1.0);

#ifdef FOG
    float depth = vPosition.z;
    float clearness = clamp(fogCurve.x + fogCurve.y * depth, 0.0, 1.0);
    clearness *= exp2(-depth * (fogCurve.z + fogCurve.w * depth));
    color.rgb = mix(fogColor.rgb * color.a, color.rgb, clearness);
#endif
})";

}  // namespace halvane::engine::gl
