#pragma once
// The chapter grid: a header row, then row r for chapter r.
#include "quib/listing/archive_listing.h"
#include "vcl/grids.h"

// The listing's chapter rows under the header row, replacing every row of an
// earlier listing; the row "MAXCHAPTER" named becomes current, as a selection by
// the program (no OnClick).
void ShowChapters(TStringGrid& grid, const ArchiveListing& listing);

// A grid with only its header row gets the row "No Chapters"; in every case the
// header row is fixed again.
void ShowNoChaptersWhenEmpty(TStringGrid& grid);
