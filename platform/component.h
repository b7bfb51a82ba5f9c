#pragma once
// Component ownership tree and class registry: the part of the class library that the farm data
// tree stands on. A component owns the components created with it as owner, frees them with
// itself, and keeps them in the order they were added. Classes describe themselves through a
// ClassInfo (name, base, factory, published properties) so that object streams can create nodes
// by class name and walk their properties without a schema.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::platform {

class TComponent;

// Value kinds of published properties. DateTime is held as a double (days since 1899-12-30).
enum class PropKind : uint8_t { Int32, Double, Single, DateTime, Text, Bool };

struct PropInfo {
  const char* name;
  PropKind kind;
  bool hasDefault;       // the class declares a default: the value is left out of a stream when equal
  int32_t defaultValue;  // declared default of an integer or Boolean property
  void* (*address)(TComponent* object);  // where the value lives in an object of the class
};

struct ClassFacts;

struct ClassInfo {
  const char* name;
  const ClassInfo* parent;                   // null for the root class
  TComponent* (*create)(TComponent* owner);  // null for an abstract class
  std::span<const PropInfo> own;             // this class's own published properties, in order
  bool InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c != nullptr; c = c->parent)
      if (c == &other) return true;
    return false;
  }
  // Not part of the description: what it implies, worked out on first use (see FactsOf), and
  // whether the registry holds the class under its own name (a name is never taken back).
  mutable std::atomic<const ClassFacts*> facts{nullptr};
  mutable std::atomic<bool> registered{false};
};

// What a class description implies, worked out once per class: building, copying and streaming
// a tree ask these for every node.
struct ClassFacts {
  // All published properties, ancestors' first, a redeclared name taking the ancestor's place.
  std::vector<const PropInfo*> properties;
  // No two of those names differ in letter case alone (a stream reader matches names in any case).
  bool namesDistinctInAnyCase = true;
  size_t nameLength = 0;  // of the class name
  // Kept for the layer that builds on the class (the data tree's own per-class facts).
  mutable std::atomic<const void*> extension{nullptr};
};
const ClassFacts& FactsOf(const ClassInfo& cls);

enum class Operation { Insert, Remove };

// Storage of the nodes of one tree (defined in component.cpp).
class NodeStore;

// The owned list of a component, in order. Most nodes own one child or none, so one child is kept
// in the list itself and only a longer list takes storage of its own.
class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() {
    if (data_ != &one_) delete[] data_;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  TComponent* const* data() const { return data_; }
  TComponent* const* begin() const { return data_; }
  TComponent* const* end() const { return data_ + size_; }
  TComponent* operator[](size_t index) const { return data_[index]; }
  TComponent*& operator[](size_t index) { return data_[index]; }
  TComponent* back() const { return data_[size_ - 1]; }
  // Raises std::out_of_range as a vector's at() does.
  TComponent* at(size_t index) const;

  void push_back(TComponent* item) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = item;
  }
  void pop_back() { --size_; }
  void reserve(size_t count) {
    if (count > capacity_) MoveTo(count);
  }
  void erase(size_t index);
  void insert(size_t index, TComponent* item);

 private:
  void Grow(size_t atLeast);
  void MoveTo(size_t newCapacity);

  TComponent* one_ = nullptr;
  TComponent** data_ = &one_;
  size_t size_ = 0;
  size_t capacity_ = 1;
};

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // A tree is built and freed node by node, a few hundred nodes a farm: `new (owner) T(owner)`
  // takes the node from the storage of the owner's tree, which the tree's nodes share and which is
  // freed with the last of them; a plain `new T` takes it from the heap. Either is freed by
  // `delete`. A build with AddressSanitizer takes every node from the heap, so that the sanitizer
  // sees each one.
  static void* operator new(size_t size);
  static void* operator new(size_t size, TComponent* owner);
  static void operator delete(void* node) noexcept;
  static void operator delete(void* node, TComponent* owner) noexcept;  // a constructor threw

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& ClassType() const;
  const char* ClassName() const { return ClassType().name; }
  bool InheritsFrom(const ClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

  TComponent* Owner() const { return owner_; }
  // True when `other` is this component or one of its owners, up to the root.
  bool IsOwnedBy(const TComponent* other) const;
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Component(int index) const { return components_.at(static_cast<size_t>(index)); }
  // The owned list itself, for look-ups that walk it.
  const ComponentList& Components() const { return components_; }
  int ComponentIndex(const TComponent* child) const;  // -1 when not owned here
  // Appends; a child that still has an owner is first removed from it. Raises EError when the
  // child is this component or one of its owners (that would make the tree a cycle).
  void InsertComponent(TComponent* child);
  void RemoveComponent(TComponent* child);  // detaches without freeing; nothing when not owned here
  void MoveComponent(int from, int to);     // reorders the owned list
  // Makes room for `count` owned components in all, for a caller that knows how many it will add.
  void ReserveComponents(int count);
  void ExchangeComponents(int a, int b);    // raises EError "List index out of bounds (<i>)"
  // Counts every change of the owned list, and every move of it to new storage, so that look-ups
  // over it can keep what they found and where it lay.
  uint64_t ComponentChanges() const { return changes_; }
  // Counts the changes that appended a component: when both counts grew alike, the list only grew
  // at its end.
  uint64_t ComponentAppends() const { return appends_; }

  std::string ComponentName;  // the component name (empty for nodes made by the data tree)
  int32_t Tag = 0;

  // Whether the base class of a layer above has marked this node (see SetLayerMark).
  bool HasLayerMark() const { return layerMark_; }

 private:
  bool layerMark_ = false;

 protected:
  virtual void Notification(TComponent* component, Operation operation) {}
  // Set by the class a layer above bases its nodes on, from the start of its constructor's body to
  // the end of its destructor's, so that the layer tells its nodes without asking for their class.
  void SetLayerMark(bool on) { layerMark_ = on; }

 private:
  // Where this node's children are made: the storage of the tree, taken on the first child.
  NodeStore* ChildStore();

  TComponent* owner_ = nullptr;
  NodeStore* store_ = nullptr;  // held while this node lives
  ComponentList components_;
  uint64_t changes_ = 0;
  uint64_t appends_ = 0;
};

// Registry of classes by name, filled by the library's start-up.
void RegisterClass(const ClassInfo& cls);
const ClassInfo* FindClass(std::string_view name);
// Whether FindClass(cls.name) gives cls itself, without a search.
inline bool IsRegistered(const ClassInfo& cls) { return cls.registered.load(std::memory_order_acquire); }
// Names are matched without regard to letter case, as the class library does. Registering a
// second, different class under a name already taken raises EError; registering the same class
// again does nothing.
// Raises EError (a std::runtime_error) "Class <name> not found" when the name is not registered.
const ClassInfo& GetClass(std::string_view name);

// All published properties of a class, ancestors' first, a redeclared name taking the ancestor's place.
std::vector<const PropInfo*> CollectProperties(const ClassInfo& cls);
// The same list, collected once per class and kept for the life of the library.
const std::vector<const PropInfo*>& PublishedProperties(const ClassInfo& cls);

}  // namespace tarvo::platform

// ---- Class-definition macros -------------------------------------------------------------------
// A class's published properties are one X-macro list, written once:
//   #define TBlockV6_PROPS(P) P(Text, Name, 0, 0) P(Double, Area, 0, 0) P(Int32, NType, 1, -1)
// with P(kind, name, hasDefault, defaultValue). In the class body:
//   TARVO_CLASS(TBlockV6) TARVO_FIELDS(TBlockV6_PROPS)
// and in one source file:
//   TARVO_DEFINE_CLASS(TBlockV6, TDefinedStream, TBlockV6_PROPS)
// Fields start at 0, 0.0, False or empty; constructors set any other starting value.
#define TARVO_CPPTYPE_Int32 int32_t
#define TARVO_CPPTYPE_Double double
#define TARVO_CPPTYPE_Single float
#define TARVO_CPPTYPE_DateTime double
#define TARVO_CPPTYPE_Text std::string
#define TARVO_CPPTYPE_Bool bool

#define TARVO_FIELD_DECL_(kind, name, hasDefault, defaultValue) TARVO_CPPTYPE_##kind name{};
#define TARVO_FIELDS(LIST) LIST(TARVO_FIELD_DECL_)

#define TARVO_CLASS(Cls)                                    \
 public:                                                    \
  static const ::tarvo::platform::ClassInfo& StaticClass(); \
  const ::tarvo::platform::ClassInfo& ClassType() const override;

// Inside TARVO_DEFINE_CLASS the class being defined is named Self.
#define TARVO_PROPINFO_(kind, name, hasDefault, defaultValue)                      \
  ::tarvo::platform::PropInfo{                                                     \
      #name, ::tarvo::platform::PropKind::kind, (hasDefault) != 0, (defaultValue), \
      [](::tarvo::platform::TComponent* o) -> void* { return &static_cast<Self*>(o)->name; }},

#define TARVO_DEFINE_CLASS_WITH_FACTORY(Cls, Base, LIST, Factory)                                           \
  static_assert(std::is_base_of_v<Base, Cls>, #Cls " must derive from " #Base);                            \
  namespace {                                                                                               \
  struct Cls##_PropTable {                                                                                  \
    using Self = Cls;                                                                                       \
    static std::span<const ::tarvo::platform::PropInfo> Props() {                                           \
      static const ::tarvo::platform::PropInfo table[] = {LIST(TARVO_PROPINFO_)::tarvo::platform::PropInfo{ \
          nullptr, ::tarvo::platform::PropKind::Int32, false, 0, nullptr}};                                 \
      return {table, sizeof(table) / sizeof(table[0]) - 1};                                                 \
    }                                                                                                       \
  };                                                                                                        \
  }                                                                                                         \
  const ::tarvo::platform::ClassInfo& Cls::StaticClass() {                                                  \
    static const ::tarvo::platform::ClassInfo info{#Cls, &Base::StaticClass(), Factory,                     \
                                                   Cls##_PropTable::Props()};                               \
    return info;                                                                                            \
  }                                                                                                         \
  const ::tarvo::platform::ClassInfo& Cls::ClassType() const { return StaticClass(); }

#define TARVO_DEFINE_CLASS(Cls, Base, LIST) \
  TARVO_DEFINE_CLASS_WITH_FACTORY(          \
      Cls, Base, LIST,                      \
      [](::tarvo::platform::TComponent* owner) -> ::tarvo::platform::TComponent* { return new (owner) Cls(owner); })
#define TARVO_DEFINE_ABSTRACT_CLASS(Cls, Base, LIST) TARVO_DEFINE_CLASS_WITH_FACTORY(Cls, Base, LIST, nullptr)
