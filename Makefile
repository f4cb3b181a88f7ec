# The two set-up commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD := build/release
SAN := build/sanitize

.PHONY: setup play test bench build build-san clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-san: setup
	cmake -S . -B $(SAN) -DCMAKE_BUILD_TYPE=Debug -DTRICKFALL_SANITIZE=ON -DTRICKFALL_BENCH=OFF
	cmake --build $(SAN) -j $(JOBS)

play: build
	./$(BUILD)/src/app/trickfall

test: build build-san
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
