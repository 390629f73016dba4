#pragma once
// One item pack of the shop.
namespace holm {

struct ItemPack {
  int kind;   // the item index it fills
  int count;  // items in the pack
  int price;  // gold
};

}  // namespace holm
