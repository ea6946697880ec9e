/*
 * Checks that a parent with one UI child runs three frames.
 */
#include "support/EngineTest.h"
TEST_F(EngineTest, Runs) {
    Build(R"({"name":"a","children":[{"name":"b","layer":"UI"}]})");
    RunFrames(3);
}
