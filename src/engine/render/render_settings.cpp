/*
 * Reads a render pipeline from a named JSON config.
 */
#include "engine/render/render_settings.h"

#include <fmt/core.h>

#include "engine/json/json_reader.h"

namespace halvane::engine {

std::shared_ptr<const RenderPipeline> RenderPipeline::LoadResource(const Resources& resources, std::string_view name) {
    const auto json = JsonReader::Open(resources, fmt::format("configs/{}.json", name));
    // Passed on to Renderer::SetPipeline, this null selects the default pipeline.
    if (!json) return nullptr;
    auto pipeline = std::make_shared<RenderPipeline>();
    json->Read("Samples", pipeline->Samples, 1, 16);
    return pipeline;
}

}  // namespace halvane::engine
