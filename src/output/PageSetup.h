#pragma once

namespace PrintModule {

// The page size and margins of the script's page layout, in units of 1/72 inch.
struct PageSetup
{
    int pageWidth = 612;
    int pageHeight = 792;
    int leftMargin = 72;
    int rightMargin = 72;
    int topMargin = 72;
    int bottomMargin = 72;
};

} // namespace PrintModule
