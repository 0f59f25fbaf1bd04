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
// usually an interface) is bound to an instance, to a concrete type made once (single) or on
// every resolve (transient), or to a scene object, which the container hands out as an
// Engine::Ref because the scene owns it. The container makes a concrete type with its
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
    // An engine object or component owned by its scene, resolved with ResolveSceneObject.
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

    // Throws DiResolveError when the type is unbound (here and in every parent), bound to a
    // scene object, or its construction needs itself.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), &DiTypeName<T>));
    }
    // Throws DiResolveError when the type is not bound to a scene object or that object has
    // been destroyed.
    template <class T>
    Ref<T> ResolveSceneObject() {
        return Ref<T>(static_cast<T*>(ResolveSceneObjectErased(typeid(T), &DiTypeName<T>)));
    }
    // Lets ResolveAs<Base> hand out what is bound for Contract.
    template <class Contract, class Base>
    void DeclareBase();
    // Resolves a type known only at run time as one of the bases declared for it; throws
    // DiResolveError when Base is not one of them.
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
    // The bound scene object, or null once it has been destroyed.
    using SceneObjectLookup = std::function<void*()>;
    // From the contract's pointer to one of its bases.
    using Upcast = void* (*)(void*);
    using NameOf = std::string (*)();

    struct Binding {
        std::type_index contract;
        std::string name;
        Lifetime lifetime;
        bool eager;
        Maker make;
        std::shared_ptr<void> instance;
        SceneObjectLookup sceneObject;
        std::unordered_map<std::type_index, Upcast> bases;
        bool resolving = false;
    };

    template <class T>
    static constexpr bool HasInject = requires(T& target, DiContainer& container) { target.Inject(container); };
    template <class T>
    static constexpr bool HasCreate = requires(DiContainer& container) {
        { T::Create(container) } -> std::convertible_to<std::shared_ptr<T>>;
    };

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
    void Add(Lifetime lifetime, DiCreation creation, Maker make, std::shared_ptr<void> instance,
             SceneObjectLookup sceneObject = nullptr) {
        AddBinding(Binding{typeid(Contract), DiTypeName<Contract>(), lifetime, creation == DiCreation::Eager,
                           std::move(make), std::move(instance), std::move(sceneObject), {}});
    }

    void AddBinding(Binding binding);
    std::shared_ptr<void> ResolveErased(std::type_index type, NameOf nameOf);
    void* ResolveSceneObjectErased(std::type_index type, NameOf nameOf);
    // The binding for type here or in a parent; throws DiResolveError when there is none.
    std::pair<DiContainer*, Binding*> BindingFor(std::type_index type, NameOf nameOf);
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
    Add<Contract>(Lifetime::Instance, DiCreation::Lazy, nullptr, nullptr, [target]() -> void* { return target.Get(); });
}

template <class Contract, class Base>
void DiContainer::DeclareBase() {
    static_assert(std::is_base_of_v<Base, Contract>, "DiContainer: the declared base must be a base of the contract");
    Binding* binding = BindingFor(typeid(Contract), &DiTypeName<Contract>).second;
    binding->bases[typeid(Base)] = [](void* object) -> void* { return static_cast<Base*>(static_cast<Contract*>(object)); };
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
    const Binding* binding = BindingFor(type, nullptr).second;
    const auto base = binding->bases.find(typeid(Base));
    if (base == binding->bases.end()) throw DiResolveError(DemangledTypeName(type) + " is not declared as a " + DiTypeName<Base>());
    std::shared_ptr<void> object = ResolveErased(type, nullptr);
    return std::shared_ptr<Base>(object, static_cast<Base*>(base->second(object.get())));
}

}  // namespace Engine
