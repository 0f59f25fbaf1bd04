#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/DiResolveError.h"
#include "engine/di/DiTypeName.h"
#include "engine/di/IInstaller.h"

namespace Engine {

enum class DiCreation {
    Lazy = 0,   // made on first resolve
    Eager = 1,  // made once the installers have run, in binding order
};

// The dependency-injection container. Installers add bindings in order; a contract (a type,
// usually an interface) is bound to an instance, to a scene object, or to a concrete type made
// once (single) or on every resolve (transient). The container makes a concrete type with its
// factory `static std::shared_ptr<T> Create(DiContainer&)` when it declares one (constructor
// injection), else with its default constructor, and then calls `void Inject(DiContainer&)`
// when the type declares it (method injection). A child container (a content scene's) sees its
// parent's bindings; a parent never sees a child's. Main thread only.
class DiContainer {
public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(DiContainer&)>;

    DiContainer() = default;
    explicit DiContainer(std::shared_ptr<DiContainer> parent);
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;
    // Singles are released newest first, so nothing outlives what it was made from.
    ~DiContainer();

    // Runs the installers in order, then makes the eager singles in binding order.
    void Install(const std::vector<IInstaller*>& installers);

    template <class Contract>
    void BindInstance(std::shared_ptr<Contract> instance);
    // An engine object or component owned by its scene: resolving hands it out without owning
    // it, and fails with DiResolveError once it has been destroyed.
    template <class Contract>
        requires std::is_polymorphic_v<Contract>
    void BindSceneObject(Contract& object);
    template <class Contract, class Concrete = Contract>
    void BindSingle(DiCreation creation = DiCreation::Lazy);
    template <class Contract>
    void BindSingle(Factory<Contract> factory, DiCreation creation = DiCreation::Lazy);
    template <class Contract, class Concrete = Contract>
    void BindTransient();
    template <class Contract>
    void BindTransient(Factory<Contract> factory);

    // Throws DiResolveError when the type is unbound (here and in every parent) or its
    // construction needs itself.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), &DiTypeName<T>).object);
    }
    // Resolves a type known only at run time as one of its public bases.
    template <class Base>
    std::shared_ptr<Base> ResolveAs(std::type_index type);

    template <class T>
    bool HasBinding() const {
        return HasBinding(typeid(T));
    }
    bool HasBinding(std::type_index type) const;

    // Method injection for objects the container did not make (scene components).
    template <class T>
    void InjectInto(T& target) {
        target.Inject(*this);
    }

    const std::shared_ptr<DiContainer>& Parent() const { return parent; }

private:
    enum class Lifetime { Instance, Single, Transient };
    using Maker = std::function<std::shared_ptr<void>(DiContainer&)>;
    using PointerThrower = void (*)(void*);
    using NameOf = std::string (*)();

    struct Binding {
        std::type_index contract;
        std::string name;
        Lifetime lifetime;
        bool eager;
        Maker make;
        std::shared_ptr<void> instance;
        PointerThrower throwPointer;
        bool resolving = false;
    };
    struct Resolved {
        std::shared_ptr<void> object;
        PointerThrower throwPointer;
    };

    template <class T>
    static constexpr bool HasInject = requires(T& target, DiContainer& container) { target.Inject(container); };
    template <class T>
    static constexpr bool HasCreate = requires(DiContainer& container) {
        { T::Create(container) } -> std::convertible_to<std::shared_ptr<T>>;
    };

    // Throwing the pointer lets a catch clause for Base* perform the derived-to-base conversion
    // that the language only offers where both types are known; see ResolveAs.
    template <class T>
    static void ThrowPointer(void* object) {
        throw static_cast<T*>(object);
    }

    template <class Concrete>
    static std::shared_ptr<void> Construct(DiContainer& container) {
        static_assert(HasCreate<Concrete> || std::is_default_constructible_v<Concrete>,
                      "DiContainer: declare static std::shared_ptr<T> Create(DiContainer&) or a default constructor");
        std::shared_ptr<Concrete> made;
        if constexpr (HasCreate<Concrete>) {
            made = Concrete::Create(container);
        } else {
            made = std::make_shared<Concrete>();
        }
        if (!made) throw DiResolveError("The factory of " + DiTypeName<Concrete>() + " made nothing");
        if constexpr (HasInject<Concrete>) made->Inject(container);
        return made;
    }

    template <class Contract>
    static Maker FromFactory(Factory<Contract> factory) {
        return [factory = std::move(factory)](DiContainer& container) -> std::shared_ptr<void> {
            std::shared_ptr<Contract> made = factory(container);
            if (!made) throw DiResolveError("The factory bound for " + DiTypeName<Contract>() + " made nothing");
            if constexpr (HasInject<Contract>) made->Inject(container);
            return made;
        };
    }

    template <class Contract>
    void Add(Lifetime lifetime, DiCreation creation, Maker make, std::shared_ptr<void> instance) {
        AddBinding(Binding{typeid(Contract), DiTypeName<Contract>(), lifetime, creation == DiCreation::Eager,
                           std::move(make), std::move(instance), &ThrowPointer<Contract>});
    }

    void AddBinding(Binding binding);
    Resolved ResolveErased(std::type_index type, NameOf nameOf);
    std::pair<DiContainer*, Binding*> FindBinding(std::type_index type);
    void CreateEagerSingles();

    std::shared_ptr<DiContainer> parent;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::unordered_map<std::type_index, Binding*> byContract;
    std::vector<Binding*> createdSingles;
    bool installed = false;
};

template <class Contract>
void DiContainer::BindInstance(std::shared_ptr<Contract> instance) {
    if (!instance) throw std::logic_error("DiContainer: cannot bind " + DiTypeName<Contract>() + " to nothing");
    Add<Contract>(Lifetime::Instance, DiCreation::Lazy, nullptr, std::move(instance));
}

template <class Contract>
    requires std::is_polymorphic_v<Contract>
void DiContainer::BindSceneObject(Contract& object) {
    Ref<Contract> target(object);
    if (!target) throw std::logic_error("DiContainer: " + DiTypeName<Contract>() + " is not an engine object or component");
    Add<Contract>(Lifetime::Instance, DiCreation::Lazy, [target](DiContainer&) -> std::shared_ptr<void> {
        Contract* alive = target.Get();
        if (alive == nullptr) throw DiResolveError(DiTypeName<Contract>() + " was bound to a scene object that has been destroyed");
        // Not owned: the scene owns it, and the empty owner makes this pointer a plain view.
        return std::shared_ptr<void>(std::shared_ptr<void>(), alive);
    }, nullptr);
}

template <class Contract, class Concrete>
void DiContainer::BindSingle(DiCreation creation) {
    static_assert(std::is_base_of_v<Contract, Concrete>, "DiContainer: the concrete type must derive from the contract");
    Add<Contract>(Lifetime::Single, creation, [](DiContainer& container) -> std::shared_ptr<void> {
        return std::static_pointer_cast<Contract>(std::static_pointer_cast<Concrete>(Construct<Concrete>(container)));
    }, nullptr);
}

template <class Contract>
void DiContainer::BindSingle(Factory<Contract> factory, DiCreation creation) {
    Add<Contract>(Lifetime::Single, creation, FromFactory<Contract>(std::move(factory)), nullptr);
}

template <class Contract, class Concrete>
void DiContainer::BindTransient() {
    static_assert(std::is_base_of_v<Contract, Concrete>, "DiContainer: the concrete type must derive from the contract");
    Add<Contract>(Lifetime::Transient, DiCreation::Lazy, [](DiContainer& container) -> std::shared_ptr<void> {
        return std::static_pointer_cast<Contract>(std::static_pointer_cast<Concrete>(Construct<Concrete>(container)));
    }, nullptr);
}

template <class Contract>
void DiContainer::BindTransient(Factory<Contract> factory) {
    Add<Contract>(Lifetime::Transient, DiCreation::Lazy, FromFactory<Contract>(std::move(factory)), nullptr);
}

template <class Base>
std::shared_ptr<Base> DiContainer::ResolveAs(std::type_index type) {
    Resolved resolved = ResolveErased(type, nullptr);
    try {
        resolved.throwPointer(resolved.object.get());
    } catch (Base* base) {
        return std::shared_ptr<Base>(resolved.object, base);
    } catch (...) {
    }
    throw DiResolveError(DemangledTypeName(type) + " is not a " + DiTypeName<Base>());
}

}  // namespace Engine
