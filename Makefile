# The two set-up commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD := build/release
SAN := build/sanitize
FUZZ := build/fuzz
# Seconds each fuzz target runs: `make fuzz` searches; `make test` takes a short look.
FUZZ_SECONDS ?= 120
FUZZ_SECONDS_IN_TEST ?= 15
# `make test` is the CI path: there a new warning fails the build.
WERROR ?= OFF

.PHONY: setup configure play test bench build build-san build-fuzz fuzz package clean format

setup:
	@bash tools/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRICKFALL_WERROR=$(WERROR)

# Everything: the game, its tests and its benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-san: setup
	cmake -S . -B $(SAN) -DCMAKE_BUILD_TYPE=Debug -DTRICKFALL_SANITIZE=ON -DTRICKFALL_BENCH=OFF -DTRICKFALL_WERROR=$(WERROR)
	cmake --build $(SAN) -j $(JOBS)

# The libFuzzer targets, with clang and AddressSanitizer.
build-fuzz: setup
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTRICKFALL_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)

fuzz: build-fuzz
	bash tools/fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

# The game alone, so the window opens without waiting for the tests and benchmarks.
play: configure
	cmake --build $(BUILD) -j $(JOBS) --target trickfall
	./$(BUILD)/src/app/trickfall

test:
	$(MAKE) build build-san WERROR=ON
	$(MAKE) build-fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN) && ctest --output-on-failure -j $(JOBS)
	bash tools/fuzz.sh $(FUZZ) $(FUZZ_SECONDS_IN_TEST)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The installable game: build/trickfall.tar.gz (stripped binary, assets, the font cut to our texts).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target trickfall
	bash tools/package.sh $(BUILD)

clean:
	rm -rf build

# Applies .clang-format to every source (tools/format.sh --check only lists what differs).
format:
	@bash tools/format.sh
