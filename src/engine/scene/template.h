// Templates: named builder functions from which nodes are made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace halvane::engine {

class Node;
class Resources;

class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }

    // A new node of the template's name, as the last child of `parent` or as a root.
    Node& Instantiate(Node* parent = nullptr) const;

    // The registered template of that name, or null.
    static std::shared_ptr<const Template> LoadResource(const Resources& resources, std::string_view name);

private:
    std::string _name;
    Builder _build;
};

// Makes a template loadable by name for as long as it lives; of two with one name the newer wins. Usually a constant
// beside the view:
//     const engine::TemplateRegistration kRodView("RodView", BuildRodView);
class TemplateRegistration {
public:
    TemplateRegistration(std::string name, Template::Builder build);
    ~TemplateRegistration();
    TemplateRegistration(const TemplateRegistration&) = delete;
    TemplateRegistration& operator=(const TemplateRegistration&) = delete;

private:
    std::shared_ptr<const Template> _template;
};

}  // namespace halvane::engine
