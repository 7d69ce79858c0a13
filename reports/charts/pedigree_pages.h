// The three kinds of page of the pedigree chart.
#pragma once

#include "corestore/korveld/chart_pages.h"
#include "platform/device_context.h"

namespace marrowfen {

class CReportJob;

void DrawPedigreeChart(platform::DeviceContext& dc, const CReportJob& job, const PedChart& chart);
void DrawPedigreeIndex(platform::DeviceContext& dc, const CReportJob& job, int32_t firstEntry);
void DrawBlankPedigree(platform::DeviceContext& dc, const CReportJob& job);

}  // namespace marrowfen
