#pragma once
// The publisher's catalogue of other games shown by the promotion panels: its text asset and the icon
// and large picture of each entry.
#include <memory>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace content {

// Three lines per game: title, store package id, one-line description.
std::shared_ptr<const platform::TextAsset> MoreGamesCatalogue();
// Icons and large pictures for `n` entries, one colour scheme each, in catalogue order.
std::vector<platform::TexturePtr> MoreGamesIcons(int n);
std::vector<platform::TexturePtr> MoreGamesPictures(int n);
// Number of games in the shipped catalogue.
int MoreGamesCatalogueSize();

}  // namespace content
