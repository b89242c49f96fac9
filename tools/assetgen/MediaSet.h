#pragma once
// Pictures and sounds of the sample game set "Pictures and Sounds", under
// "Trivia Sets/Media". A picture question's line is only the path of its picture, so
// each picture carries its own question.
class AssetOutput;

namespace MediaSet {
void write(AssetOutput& out);
}
