#include "platform/component.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/error.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace tarvo::platform {

namespace {

// Tag is the one streamed property of the base: it declares the default 0, so it is written only
// when set. The component name travels in the object header instead.
const PropInfo kComponentProps[] = {
    PropInfo{"Tag", PropKind::Int32, true, 0, [](TComponent* o) -> void* { return &o->Tag; }},
};

char FoldChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Class names are keys in any letter case; the hash and the test fold case as they go, so that a
// look-up builds no folded copy of the name.
struct FoldedHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const {
    size_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(FoldChar(c))) * 1099511628211ull;
    return h;
  }
};

struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
      if (FoldChar(a[k]) != FoldChar(b[k])) return false;
    return true;
  }
};

using ClassRegistry = std::unordered_map<std::string, const ClassInfo*, FoldedHash, FoldedEqual>;

ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

}  // namespace

// ---- Node storage ------------------------------------------------------------------------------
// The nodes of a tree are taken from chunks of its own and given back to lists by size, so that a
// node freed while the tree lives makes room for the next of its size; the chunks go when the last
// node made from them and the last node that makes children in them are gone. Nodes of one tree
// never take the place of another tree's nodes.

namespace {

#if defined(__SANITIZE_ADDRESS__)
// With AddressSanitizer a freed node stays poisoned until its tree's storage goes, and its place
// is not taken again, so that the sanitizer sees every use of a freed node.
constexpr bool kReuseFreedNodes = false;
void Poison(const void* at, size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
void Unpoison(const void* at, size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }
#else
constexpr bool kReuseFreedNodes = true;
void Poison(const void*, size_t) {}
void Unpoison(const void*, size_t) {}
#endif

// Every node starts with this header: the storage it came from (null: the heap) and its size class.
struct alignas(16) NodeHeader {
  NodeStore* store;
  size_t sizeClass;
};
static_assert(sizeof(NodeHeader) == 16);

constexpr size_t kGrain = 16;                // bytes; sizes are rounded up to it
constexpr size_t kLargestStoredNode = 2048;  // bytes with the header; larger nodes use the heap
constexpr size_t kSizeClasses = kLargestStoredNode / kGrain + 1;
// A farm's nodes fill about 70 KiB. Chunks stay below the size from which the C library maps
// memory of its own for each block.
constexpr size_t kFirstChunk = 32 * 1024;  // bytes; each further chunk twice as large, up to the largest
constexpr size_t kLargestChunk = 64 * 1024;

}  // namespace

class NodeStore {
 public:
  NodeStore() = default;
  NodeStore(const NodeStore&) = delete;
  NodeStore& operator=(const NodeStore&) = delete;
  ~NodeStore() {
    while (chunks_ != nullptr) {
      Chunk* next = chunks_->next;
      Unpoison(chunks_, chunks_->bytes);
      std::free(chunks_);
      chunks_ = next;
    }
  }

  void Hold() { ++holds_; }
  // Frees the storage with its last hold; every node made from it holds it too.
  static void Let(NodeStore* store) {
    if (--store->holds_ == 0) delete store;
  }

  // A block of `sizeClass` grains, the header included.
  void* Take(size_t sizeClass) {
    const size_t bytes = sizeClass * kGrain;
    if (FreeBlock* block = free_[sizeClass]) {
      free_[sizeClass] = block->next;
      Hold();
      return block;
    }
    if (static_cast<size_t>(end_ - next_) < bytes) NewChunk(bytes);
    void* block = next_;
    next_ += bytes;
    Unpoison(block, bytes);
    Hold();
    return block;
  }

  void Give(void* block, size_t sizeClass) {
    if (kReuseFreedNodes) {
      auto* freed = static_cast<FreeBlock*>(block);
      freed->next = free_[sizeClass];
      free_[sizeClass] = freed;
    } else {
      Poison(block, sizeClass * kGrain);
    }
    Let(this);
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct alignas(16) Chunk {
    Chunk* next;
    size_t bytes;
  };

  void NewChunk(size_t atLeast) {
    const size_t bytes = std::max(chunkSize_, atLeast + sizeof(Chunk));
    chunkSize_ = std::min(chunkSize_ * 2, kLargestChunk);
    void* memory = std::malloc(bytes);
    if (memory == nullptr) throw std::bad_alloc();
    auto* chunk = static_cast<Chunk*>(memory);
    chunk->next = chunks_;
    chunk->bytes = bytes;
    chunks_ = chunk;
    next_ = reinterpret_cast<char*>(chunk) + sizeof(Chunk);
    end_ = reinterpret_cast<char*>(chunk) + bytes;
    Poison(next_, bytes - sizeof(Chunk));
  }

  size_t holds_ = 0;
  FreeBlock* free_[kSizeClasses] = {};
  Chunk* chunks_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  size_t chunkSize_ = kFirstChunk;
};

void* TComponent::operator new(size_t size) {
  auto* header = static_cast<NodeHeader*>(::operator new(sizeof(NodeHeader) + size));
  header->store = nullptr;
  header->sizeClass = 0;
  return header + 1;
}

void* TComponent::operator new(size_t size, TComponent* owner) {
  const size_t sizeClass = (sizeof(NodeHeader) + size + kGrain - 1) / kGrain;
  if (owner == nullptr || sizeClass >= kSizeClasses) return operator new(size);
  NodeStore* store = owner->ChildStore();
  auto* header = static_cast<NodeHeader*>(store->Take(sizeClass));
  header->store = store;
  header->sizeClass = sizeClass;
  return header + 1;
}

void TComponent::operator delete(void* node) noexcept {
  if (node == nullptr) return;
  NodeHeader* header = static_cast<NodeHeader*>(node) - 1;
  if (header->store == nullptr)
    ::operator delete(header);
  else
    header->store->Give(header, header->sizeClass);
}

void TComponent::operator delete(void* node, TComponent*) noexcept { operator delete(node); }

NodeStore* TComponent::ChildStore() {
  if (store_ == nullptr) {
    store_ = owner_ != nullptr ? owner_->ChildStore() : new NodeStore;
    store_->Hold();
  }
  return store_;
}

namespace {
void LetStore(NodeStore* store) {
  if (store != nullptr) NodeStore::Let(store);
}
}  // namespace

// ---- Owned lists -------------------------------------------------------------------------------

TComponent* ComponentList::at(size_t index) const {
  if (index >= size_)
    throw std::out_of_range("vector::_M_range_check: __n (which is " + std::to_string(index) +
                            ") >= this->size() (which is " + std::to_string(size_) + ")");
  return data_[index];
}

void ComponentList::Grow(size_t atLeast) {
  // Lists that outgrow the one child they hold in place mostly grow further (a block's months).
  constexpr size_t kFirstCapacity = 4;
  MoveTo(std::max({atLeast, 2 * capacity_, kFirstCapacity}));
}

void ComponentList::MoveTo(size_t newCapacity) {
  auto* moved = new TComponent*[newCapacity];
  std::copy(data_, data_ + size_, moved);
  if (data_ != &one_) delete[] data_;
  data_ = moved;
  capacity_ = newCapacity;
}

void ComponentList::erase(size_t index) {
  std::copy(data_ + index + 1, data_ + size_, data_ + index);
  --size_;
}

void ComponentList::insert(size_t index, TComponent* item) {
  if (size_ == capacity_) Grow(size_ + 1);
  std::copy_backward(data_ + index, data_ + size_, data_ + size_ + 1);
  data_[index] = item;
  ++size_;
}

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info{"TComponent", nullptr, nullptr, std::span<const PropInfo>(kComponentProps)};
  return info;
}

const ClassInfo& TComponent::ClassType() const { return StaticClass(); }

TComponent::TComponent(TComponent* owner) {
  if (owner == nullptr) return;
  // A node being made has no owner and owns nothing, so it cannot close a cycle.
  owner->components_.push_back(this);
  ++owner->changes_;
  ++owner->appends_;
  owner_ = owner;
  owner->Notification(this, Operation::Insert);
}

TComponent::~TComponent() {
  // Children go last first; each is detached before it is freed so that it never sees itself
  // in its owner's list.
  while (!components_.empty()) {
    TComponent* child = components_.back();
    components_.pop_back();
    ++changes_;
    child->owner_ = nullptr;
    Notification(child, Operation::Remove);
    delete child;
  }
  if (owner_ != nullptr) owner_->RemoveComponent(this);
  LetStore(store_);
}

bool TComponent::IsOwnedBy(const TComponent* other) const {
  for (const TComponent* c = this; c != nullptr; c = c->owner_)
    if (c == other) return true;
  return false;
}

int TComponent::ComponentIndex(const TComponent* child) const {
  auto it = std::find(components_.begin(), components_.end(), child);
  return it == components_.end() ? -1 : static_cast<int>(it - components_.begin());
}

void TComponent::InsertComponent(TComponent* child) {
  if (child == nullptr) return;
  if (IsOwnedBy(child)) throw EError("A component can not own itself or one of its owners");
  if (child->owner_ != nullptr) child->owner_->RemoveComponent(child);
  components_.push_back(child);
  ++changes_;
  ++appends_;
  child->owner_ = this;
  Notification(child, Operation::Insert);
}

void TComponent::RemoveComponent(TComponent* child) {
  // A child is in the list once; owners free their children last first, so look from the end.
  size_t at = components_.size();
  while (at > 0 && components_[at - 1] != child) --at;
  if (at == 0) return;
  components_.erase(at - 1);
  ++changes_;
  child->owner_ = nullptr;
  Notification(child, Operation::Remove);
}

void TComponent::ReserveComponents(int count) {
  const size_t wanted = static_cast<size_t>(count > 0 ? count : 0);
  if (wanted <= components_.capacity()) return;
  components_.reserve(wanted);
  // The list moved but kept its order: a look-up sees it as grown by nothing at its end.
  ++changes_;
  ++appends_;
}

void TComponent::MoveComponent(int from, int to) {
  const int n = ComponentCount();
  if (from < 0 || from >= n) throw EError("List index out of bounds (" + std::to_string(from) + ")");
  if (to < 0 || to >= n) throw EError("List index out of bounds (" + std::to_string(to) + ")");
  TComponent* child = components_[static_cast<size_t>(from)];
  components_.erase(static_cast<size_t>(from));
  components_.insert(static_cast<size_t>(to), child);
  ++changes_;
}

void TComponent::ExchangeComponents(int a, int b) {
  const int n = ComponentCount();
  if (a < 0 || a >= n) throw EError("List index out of bounds (" + std::to_string(a) + ")");
  if (b < 0 || b >= n) throw EError("List index out of bounds (" + std::to_string(b) + ")");
  std::swap(components_[static_cast<size_t>(a)], components_[static_cast<size_t>(b)]);
  ++changes_;
}

void RegisterClass(const ClassInfo& cls) {
  auto [it, inserted] = Registry().emplace(std::string(cls.name), &cls);
  if (!inserted && it->second != &cls)
    throw EError(std::string("A class named ") + cls.name + " already exists");
  cls.registered.store(true, std::memory_order_release);
}

const ClassInfo* FindClass(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const ClassInfo& GetClass(std::string_view name) {
  const ClassInfo* cls = FindClass(name);
  if (cls == nullptr) throw EError("Class " + std::string(name) + " not found");
  return *cls;
}

std::vector<const PropInfo*> CollectProperties(const ClassInfo& cls) {
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = &cls; c != nullptr; c = c->parent) chain.push_back(c);
  std::vector<const PropInfo*> props;
  std::unordered_map<std::string_view, size_t> at;  // where each name stands in the list
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    for (const PropInfo& p : (*c)->own) {
      auto [same, added] = at.emplace(p.name, props.size());
      if (added)
        props.push_back(&p);
      else
        props[same->second] = &p;
    }
  }
  return props;
}

namespace {

bool NamesDistinctInAnyCase(const std::vector<const PropInfo*>& props) {
  std::unordered_set<std::string_view, FoldedHash, FoldedEqual> seen;
  seen.reserve(props.size());
  for (const PropInfo* p : props)
    if (!seen.insert(p->name).second) return false;
  return true;
}

}  // namespace

const ClassFacts& FactsOf(const ClassInfo& cls) {
  if (const ClassFacts* known = cls.facts.load(std::memory_order_acquire)) return *known;
  // Worked out once per class; the facts live as long as the library.
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  if (const ClassFacts* known = cls.facts.load(std::memory_order_relaxed)) return *known;
  // Freed with the library: a class description does not outlive the library that holds it.
  static std::vector<std::unique_ptr<ClassFacts>> kept;
  auto* facts = kept.emplace_back(std::make_unique<ClassFacts>()).get();
  facts->properties = CollectProperties(cls);
  facts->namesDistinctInAnyCase = NamesDistinctInAnyCase(facts->properties);
  facts->nameLength = std::string_view(cls.name).size();
  cls.facts.store(facts, std::memory_order_release);
  return *facts;
}

const std::vector<const PropInfo*>& PublishedProperties(const ClassInfo& cls) { return FactsOf(cls).properties; }

}  // namespace tarvo::platform
