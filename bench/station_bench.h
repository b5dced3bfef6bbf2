#pragma once

namespace Bench {

void CountAllocation();
/// Runs every benchmark, then prints one `name: value` line for each figure of the station.
int Main(int count, char** arguments);

}
