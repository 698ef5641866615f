/*
 * Keeps a tree of components in which each owner holds raw pointers to what it owns and deletes
 * them when it dies. The constructor adds the component to its owner's list and the destructor
 * takes it out, so the list holds only live components. A component owns its peer, and Changed
 * forwards to that peer when there is one.
 */
#include "vcl/classes.h"

#include <algorithm>

#include "vcl/streaming.h"

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->InsertComponent(this);
}

// It marks itself destroying first. The peer goes before the children, and the children are freed
// before it leaves its owner's list.
TComponent::~TComponent()
{
    SetState(csDestroying, true);
    peer_.reset();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name)
{
    name_ = name;
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    // Returns the first match in creation order.
    for (TComponent* c : components_)
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

void TComponent::DestroyComponents()
{
    // Each delete runs the child's destructor, which calls RemoveComponent on this owner and
    // shrinks the list; the loop ends when the list is empty.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;
    }
}

void TComponent::SetState(TComponentStateFlag f, bool on)
{
    if (on) state_.insert(f);
    else state_.erase(f);
}

void TComponent::Loaded()
{
    SetState(csLoading, false);
}

void TComponent::ReadState(TReader& reader)
{
    reader.ReadCurrentState(*this);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root)
{
    // Children are passed only when this component is itself the root; for any other root nothing
    // is passed.
    if (root != this) return;
    for (TComponent* c : components_) proc(c);
}

void TComponent::SetPeer(std::unique_ptr<TPeer> peer)
{
    peer_ = std::move(peer);
}

void TComponent::Changed(Prop what) const
{
    // Without a peer the change goes nowhere.
    if (peer_) peer_->Changed(what);
}

void TComponent::InsertComponent(TComponent* c)
{
    components_.push_back(c);
}

void TComponent::RemoveComponent(TComponent* c)
{
    // Removes the first occurrence only; a pointer not in the list is ignored.
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) components_.erase(it);
}
