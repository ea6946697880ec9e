// vessa-bundle: packs the templates of a file under assets/Bundles into a bundle file that the game loads from a
// folder, plain or compressed.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"

int main(int argc, char** argv) {
    CLI::App app{"Packs the templates of assets/Bundles/NAME.json into a bundle file."};
    std::string assets;
    std::string source;
    std::string output;
    bool compressed = false;
    app.add_option("--assets", assets, "The assets folder")->required();
    app.add_option("source", source, "The bundle's source, such as Bundles/001_v08")->required();
    app.add_option("output", output, "The bundle file to write")->required();
    app.add_flag("--compressed", compressed, "Packs the contents with zlib");
    CLI11_PARSE(app, argc, argv);
    try {
        Engine::Assets::SetRoot(assets);
        const Engine::Json templates = Engine::Assets::LoadJson(source);
        const auto form = compressed ? Engine::AssetBundle::Form::Compressed : Engine::AssetBundle::Form::Plain;
        const std::string bytes = Engine::AssetBundle::Pack(templates, form);
        // What is written must read back.
        Engine::AssetBundle::Read(bytes, output);
        std::ofstream file(output, std::ios::binary);
        if (!(file << bytes)) throw Engine::DataError(output + ": can't be written");
    } catch (const std::exception& failure) {
        std::cerr << "vessa-bundle: " << failure.what() << '\n';
        return 1;
    }
}
