// Game sets, as the game loads one for play and as the editor imports a sibling's set.
#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/SiblingImport.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = FuzzSupport::dataFolder() + QStringLiteral("/Fuzzed Set.txt");
    FuzzSupport::placeFile(path, data, size);
    GameSetLoadOutputs outputs;
    LoadGameSet(path, outputs);
    static QuestionTable imported;
    imported = QuestionTable {};
    ReadSiblingSet(path, imported);
    return 0;
}
