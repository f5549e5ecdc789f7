#include "engine/scene/template.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace halvane::engine {
namespace {

// A function, so that it exists before the first registration of any file.
std::vector<std::shared_ptr<const Template>>& Registry() {
    static std::vector<std::shared_ptr<const Template>> templates;
    return templates;
}

}  // namespace

Node& Template::Instantiate(Node* parent) const {
    return Scene::Instance().Build(_name, parent, _build);
}

std::shared_ptr<const Template> Template::LoadResource(const Resources&, std::string_view name) {
    const auto& templates = Registry();
    const auto match =
        std::find_if(templates.rbegin(), templates.rend(), [&](const auto& each) { return each->Name() == name; });
    // A copy, so that the resource cache can tell when nothing uses it.
    return match == templates.rend() ? nullptr : std::make_shared<Template>(**match);
}

TemplateRegistration::TemplateRegistration(std::string name, Template::Builder build)
    : _template(std::make_shared<Template>(std::move(name), std::move(build))) {
    Registry().push_back(_template);
}

TemplateRegistration::~TemplateRegistration() {
    std::erase(Registry(), _template);
}

}  // namespace halvane::engine
