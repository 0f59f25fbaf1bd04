/*
 * Stores bindings by contract type and makes their objects on demand. A resolve looks for the
 * binding from this container up through its parents, returns a stored instance if there is one,
 * and otherwise runs the binding's maker, which may resolve further types in turn. A per-thread
 * path of the names being made and a flag on each binding turn a circular need into an error that
 * shows the chain. Finished singles are recorded in the order they were completed, which the
 * destructor walks backwards.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

namespace {

// The types being made right now, outermost first, for the messages of nested failures.
std::vector<std::string>& ResolutionPath() {
    // One path serves every container on the thread, so a chain that crosses from child to parent
    // is reported whole.
    thread_local std::vector<std::string> path;
    return path;
}

std::string PathText(const std::vector<std::string>& path, std::size_t from, const std::string& last) {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) text += path[i] + " -> ";
    return text + last;
}

// Keeps a name on the path for the length of a scope, so it is taken off again when a maker
// throws.
class PathEntry {
public:
    explicit PathEntry(const std::string& name) { ResolutionPath().push_back(name); }
    PathEntry(const PathEntry&) = delete;
    PathEntry& operator=(const PathEntry&) = delete;
    ~PathEntry() { ResolutionPath().pop_back(); }
};

}  // namespace

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent_) : parent(std::move(parent_)) {}

DiContainer::~DiContainer() {
    // A single is recorded after its maker returns, hence after the singles that maker resolved.
    // Going backwards drops the user before what it uses.
    for (auto single = createdSingles.rbegin(); single != createdSingles.rend(); ++single) (*single)->instance.reset();
}

void DiContainer::Install(const std::vector<IInstaller*>& installers) {
    for (IInstaller* installer : installers) installer->InstallBindings(*this);
    // Set before the eager pass, so an eager binding added by a maker during that pass is made at
    // once.
    installed = true;
    CreateEagerSingles();
}

void DiContainer::AddBinding(Binding binding) {
    if (byContract.contains(binding.contract)) throw std::logic_error("DiContainer: " + binding.name + " is already bound");
    // Held by pointer because byContract, createdSingles and running resolves keep the binding's
    // address while the vector may grow.
    auto owned = std::make_unique<Binding>(std::move(binding));
    Binding& added = *owned;
    byContract.emplace(added.contract, &added);
    bindings.push_back(std::move(owned));
    // After installation an eager single has nothing left to wait for.
    if (installed && added.eager) ResolveErased(added.contract, nullptr);
}

void DiContainer::CreateEagerSingles() {
    // Counts by index since a maker may add bindings, which would invalidate iterators.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = *bindings[i];
        if (binding.eager && !binding.instance) ResolveErased(binding.contract, nullptr);
    }
}

std::pair<DiContainer*, DiContainer::Binding*> DiContainer::FindBinding(std::type_index type) {
    // The nearest container wins, so a child can bind a contract its parent has already bound and
    // hide the parent's.
    for (DiContainer* container = this; container != nullptr; container = container->parent.get()) {
        if (const auto found = container->byContract.find(type); found != container->byContract.end()) {
            return {container, found->second};
        }
    }
    return {nullptr, nullptr};
}

bool DiContainer::HasBinding(std::type_index type) const {
    for (const DiContainer* container = this; container != nullptr; container = container->parent.get()) {
        if (container->byContract.contains(type)) return true;
    }
    return false;
}

std::pair<DiContainer*, DiContainer::Binding*> DiContainer::BindingFor(std::type_index type, NameOf nameOf) {
    const auto found = FindBinding(type);
    if (found.second != nullptr) return found;
    const std::vector<std::string>& path = ResolutionPath();
    // ResolveAs and the eager pass know the type only at run time and pass no name function.
    const std::string name = nameOf != nullptr ? nameOf() : DemangledTypeName(type);
    if (path.empty()) throw DiResolveError("No binding for " + name);
    throw DiResolveError(fmt::format("No binding for {} (needed by {})", name, PathText(path, 0, name)));
}

void* DiContainer::ResolveSceneObjectErased(std::type_index type, NameOf nameOf) {
    const Binding* binding = BindingFor(type, nameOf).second;
    if (!binding->sceneObject) throw DiResolveError(binding->name + " is not bound to a scene object");
    void* alive = binding->sceneObject();
    if (alive == nullptr) throw DiResolveError(binding->name + " was bound to a scene object that has been destroyed");
    return alive;
}

std::shared_ptr<void> DiContainer::ResolveErased(std::type_index type, NameOf nameOf) {
    auto [owner, binding] = BindingFor(type, nameOf);
    const std::vector<std::string>& path = ResolutionPath();
    if (binding->sceneObject) throw DiResolveError(binding->name + " is bound to a scene object, which is resolved as a Ref");
    // Bound instances end here, which is why they can be stored without a maker.
    if (binding->instance) return binding->instance;
    if (binding->resolving) {
        // With A -> B -> C on the path and C needing B, the text starts at B and reads "B -> C ->
        // B".
        const auto start = std::find(path.begin(), path.end(), binding->name);
        const auto from = static_cast<std::size_t>(start - path.begin());
        throw DiResolveError(
            fmt::format("Circular dependency while resolving {}: {}", binding->name, PathText(path, from, binding->name)));
    }

    PathEntry entry(binding->name);
    binding->resolving = true;
    std::shared_ptr<void> made;
    try {
        // The maker gets the container that owns the binding, not the one asked. A parent's single
        // therefore cannot pick up bindings of a child, which may go away sooner.
        made = binding->make(*owner);
    } catch (...) {
        // Without this, a later attempt would be reported as a circular dependency instead of
        // being tried again.
        binding->resolving = false;
        throw;
    }
    binding->resolving = false;
    if (binding->lifetime == Lifetime::Single) {
        binding->instance = made;
        owner->createdSingles.push_back(binding);
    }
    return made;
}

}  // namespace Engine
