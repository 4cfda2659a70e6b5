/*
 * Keeps the object tree and its cached visibility in step. A parentless object is listed in the
 * runtime's roots_, any other in its parent's children_, and list order is sibling order.
 * SetActive and SetParent end in RefreshHierarchy, which recomputes activeInHierarchy_, tells the
 * runtime of a change and then walks down the tree. Attach takes ownership of components and
 * registers behaviours with the runtime.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& rt, std::string_view name) : runtime_(&rt), name_(name), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool shown) {
  if (activeSelf_ == shown) return;
  activeSelf_ = shown;
  RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !template_ && !destroying_;
  // An unchanged state ends the walk here, because the children's input has not changed either.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parent first, then children in sibling order. A hook may change the tree; iterate over a copy.
  if (now) {
    runtime_->ShowObject(*this);
  } else {
    runtime_->HideObject(*this, true);
  }
  // One reused copy per depth of the walk, so showing and hiding a pooled tree allocates nothing.
  // (Deeper calls may grow the outer vector, so the copy is indexed afresh each time.)
  static std::vector<std::vector<GameObject*>> copies;
  static size_t depth = 0;
  const size_t mine = depth;
  if (copies.size() <= mine) copies.resize(mine + 1);
  copies[mine].assign(children_.begin(), children_.end());
  // Raised during the walk so that nested refreshes, including those started by hooks, use other
  // slots than this one.
  ++depth;
  for (size_t i = 0; i < copies[mine].size(); ++i) {
    GameObject* c = copies[mine][i];
    // A hook may have moved the child away, in which case SetParent has already refreshed it. The
    // parent state is read afresh because a hook may have changed that too.
    if (c->parent_ == this) c->RefreshHierarchy(activeInHierarchy_);
  }
  --depth;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused as
  // well; a cycle would make the upward walks endless.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      LogError("SetParent: '" + name_ + "' cannot become a child of its own descendant");
      return;
    }
  }
  // World values depend on the parent, so they are read before the link changes.
  const Vec3 worldPos = transform_.position();
  const Vec3 worldEuler = transform_.eulerAngles();
  const Vec3 worldScale = transform_.lossyScale();
  auto& oldList = parent_ ? parent_->children_ : runtime_->roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
  parent_ = newParent;
  (parent_ ? parent_->children_ : runtime_->roots_).push_back(this);
  if (keepWorldPosition) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
    // World scale 2 under a parent scale of 4 becomes local 0.5; a zero parent scale keeps the
    // world value instead of dividing.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Set before the refresh, so an object moved into a template becomes hidden.
  if (parent_ && parent_->template_) template_ = true;
  RefreshHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : runtime_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : runtime_->roots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts positions without this object: moving A to 1 in A, B, C gives B, A, C.
  // Clamping lets SetAsLastSibling pass the full size.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : runtime_->roots_;
  SetSiblingIndex(static_cast<int>(list.size()));
}

// Follows names separated by slashes, one level at a time. Only the first matching child is
// entered, with no return to a later one of the same name; an empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children_) {
      if (c->name_ == part && !c->destroying_) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_) {
    if (p == ancestor) return true;
  }
  return false;
}

bool GameObject::survivesSceneLoad() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  // Only the root's flag counts; one set on a child has no effect while it has a parent.
  return root->survives_;
}

size_t GameObject::IndexOfComponent(const Component* c) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].get() == c) return i;
  }
  // The component count stands for "not found".
  return components_.size();
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
  // Owner and list entry are set before the runtime is told, because showing the behaviour can run
  // hooks that use them. The reference stays valid if a hook attaches more, since the component
  // itself does not move.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (ref.IsBehaviour()) {
    auto& b = static_cast<Behaviour&>(ref);
    runtime_->RegisterBehaviour(b);
    if (activeInHierarchy_) runtime_->ShowBehaviour(b);
  }
  return ref;
}

// Appends each parent before its children, without clearing what out already holds.
void GameObject::CollectTree(std::vector<GameObject*>& out) {
  out.push_back(this);
  for (GameObject* c : children_) c->CollectTree(out);
}

// --- Handle.h

ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }
ObjectId IdOf(const Component* component) { return component ? component->gameObject().Id() : ObjectId{}; }

GameObject* ResolveObject(ObjectId id) {
  Runtime* rt = Runtime::Current();
  // Without a current runtime every id resolves to null.
  return rt ? rt->Resolve(id) : nullptr;
}

}  // namespace engine
