#pragma once
// A peer that counts the notifications a component sends, by kind, so tests can
// check that the window layer hears of each change once.
#include <map>

#include "vcl/classes.h"

class CountingPeer : public TPeer {
public:
    explicit CountingPeer(std::map<Prop, int>& counts) : counts_(counts) {}
    void Changed(Prop what) override { ++counts_[what]; }

private:
    std::map<Prop, int>& counts_;
};
