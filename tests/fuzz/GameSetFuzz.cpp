// Game sets, as the game loads one for play and as the editor imports a sibling's set.
#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/SiblingImport.h"
#include "platform/ui/MessageBoxes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A set that cannot be read is reported in a box, which is answered at once here.
class AnsweredBoxes final : public MessageBoxes {
public:
    VbMsgBoxResult show(QWidget*, const QString&, std::int32_t, const QString&) override { return vbOK; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static AnsweredBoxes boxes;
    MessageBoxes::install(&boxes);
    static const QString path = FuzzSupport::dataFolder() + QStringLiteral("/Fuzzed Set.txt");
    FuzzSupport::placeFile(path, data, size);
    GameSetLoadOutputs outputs;
    LoadGameSet(path, outputs);
    static QuestionTable imported;
    imported = QuestionTable {};
    ReadSiblingSet(path, imported);
    return 0;
}
