#include "platform/component.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/error.h"

namespace tarvo::platform {

namespace {

// Tag is the one streamed property of the base: it declares the default 0, so it is written only
// when set. The component name travels in the object header instead.
const PropInfo kComponentProps[] = {
    PropInfo{"Tag", PropKind::Int32, true, 0, [](TComponent* o) -> void* { return &o->Tag; }},
};

std::string FoldCase(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

std::unordered_map<std::string, const ClassInfo*>& Registry() {
  static std::unordered_map<std::string, const ClassInfo*> registry;
  return registry;
}

}  // namespace

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->parent)
    if (c == &other) return true;
  return false;
}

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info{"TComponent", nullptr, nullptr, std::span<const PropInfo>(kComponentProps)};
  return info;
}

const ClassInfo& TComponent::ClassType() const { return StaticClass(); }

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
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
  child->owner_ = this;
  Notification(child, Operation::Insert);
}

void TComponent::RemoveComponent(TComponent* child) {
  const int index = ComponentIndex(child);
  if (index < 0) return;
  components_.erase(components_.begin() + index);
  ++changes_;
  child->owner_ = nullptr;
  Notification(child, Operation::Remove);
}

void TComponent::MoveComponent(int from, int to) {
  const int n = ComponentCount();
  if (from < 0 || from >= n) throw EError("List index out of bounds (" + std::to_string(from) + ")");
  if (to < 0 || to >= n) throw EError("List index out of bounds (" + std::to_string(to) + ")");
  TComponent* child = components_[static_cast<size_t>(from)];
  components_.erase(components_.begin() + from);
  components_.insert(components_.begin() + to, child);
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
  auto [it, inserted] = Registry().emplace(FoldCase(cls.name), &cls);
  if (!inserted && it->second != &cls)
    throw EError(std::string("A class named ") + cls.name + " already exists");
}

const ClassInfo* FindClass(std::string_view name) {
  auto it = Registry().find(FoldCase(name));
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
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    for (const PropInfo& p : (*c)->own) {
      auto same = std::find_if(props.begin(), props.end(),
                               [&](const PropInfo* q) { return std::string_view(q->name) == p.name; });
      if (same != props.end())
        *same = &p;
      else
        props.push_back(&p);
    }
  }
  return props;
}

const std::vector<const PropInfo*>& PublishedProperties(const ClassInfo& cls) {
  static std::mutex guard;
  static std::unordered_map<const ClassInfo*, std::unique_ptr<const std::vector<const PropInfo*>>> cache;
  const std::lock_guard<std::mutex> lock(guard);
  auto& entry = cache[&cls];
  if (!entry) entry = std::make_unique<const std::vector<const PropInfo*>>(CollectProperties(cls));
  return *entry;
}

}  // namespace tarvo::platform
