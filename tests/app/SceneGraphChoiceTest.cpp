#include "app/SceneGraphChoice.h"

#include <gtest/gtest.h>

namespace tamo {
namespace {

TEST(SceneGraphChoiceTest, OnlyMesasRasterisersCountAsDrawingOnTheProcessor)
{
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        // Compiled by LLVM, drawn by the card.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const auto& [renderer, isSoftware] : cases)
        EXPECT_EQ(isSoftwareRasteriser(renderer), isSoftware) << renderer;
}

} // namespace
} // namespace tamo
