JOBS ?= $(shell nproc)
PRESET ?= release

.PHONY: run build test lint format bench soak packages configure

run: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target stationhouse
	build/$(PRESET)/stationhouse $(ARGS)

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS) --progress

bench: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target stationhouse_bench
	build/$(PRESET)/stationhouse_bench $(ARGS)

# The hostile runs, in the sanitizer build, and the long pacing scripts on the release build's playtest;
# SOAK=--short is the quick form that CI runs.
soak:
	$(MAKE) build PRESET=dev
	$(MAKE) configure PRESET=release
	cmake --build --preset release --parallel $(JOBS) --target playtest
	python3 tools/soak/run.py --preset dev $(SOAK)

SOURCES = find src tests tools bench -name '*.h' -o -name '*.cpp'

lint: packages
	$(SOURCES) | xargs -P $(JOBS) -n 40 clang-format --dry-run --Werror
	python3 tools/check_layers.py

format: packages
	$(SOURCES) | xargs -P $(JOBS) -n 40 clang-format -i

configure: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)

packages:
	@sh tools/install_packages.sh
