// A level bundle, as the bundle test loads it from a folder: the header, the plain or zlib contents and the templates.

#include "FuzzSupport.h"
#include "engine/assets/AssetBundle.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Engine::AssetBundle;
    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = AssetBundle::Read(input, "fuzz.bundle");
    } catch (const Engine::DataError&) {
        TakeMessages();
        return;
    }
    // Whatever was read packs and reads back with the same assets, in both forms.
    for (const auto form : {AssetBundle::Form::Plain, AssetBundle::Form::Compressed}) {
        const auto again = AssetBundle::Read(AssetBundle::Pack(bundle->Assets(), form), "again");
        Require(again->AssetNames() == bundle->AssetNames(), "a bundle packs and reads back the same");
    }
    Require(!bundle->IsLoaded(), "a bundle read from bytes is not among the loaded");
    TakeMessages();
}
