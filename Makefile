# A thin front to the CMake presets.

JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 5
SOURCES = $(shell find $(wildcard assets bench src tests tools) -name '*.h' -o -name '*.cpp')

# $(call build,<preset>,<targets>)
build = cmake --build build/$(1) --parallel $(JOBS) --target $(2)
# $(call ctest,<preset>)
ctest = ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error
# $(call test,<preset>)
test = $(call build,$(1),all) && $(call ctest,$(1))

.PHONY: build run test check check-format tidy sanitize fuzz soak install bench format art packages clean help

build: build/release/build.ninja ## Build build/release/brindle-duel
	$(call build,release,brindle-duel)

run: build ## Build and start the game; ARGS=... passes options
	build/release/brindle-duel $(ARGS)

test: build/release/build.ninja ## Run the tests
	$(call test,release)

check: check-format tidy sanitize fuzz ## All four of the following

check-format: packages ## Check the sources' formatting
	@clang-format --dry-run --Werror $(SOURCES)

tidy: build/release/build.ninja ## Run clang-tidy on the program and its tools
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/release --quiet \
		--extra-arg=-fno-caret-diagnostics

sanitize: build/sanitize/build.ninja ## Run the tests under ASan and UBSan
	$(call test,sanitize)

fuzz: build/fuzz/build.ninja ## Fuzz what reads outside input, for FUZZ_SECONDS each
	cmake build/fuzz -DFUZZ_SECONDS=$(FUZZ_SECONDS)
	$(call build,fuzz,fuzzers)
	$(call ctest,fuzz) -R '^fuzz'

soak: export SOAK = full
soak: FUZZ_SECONDS = 180
soak: build/release/build.ninja build/sanitize/build.ninja fuzz ## The long form of tests/soak and tests/fuzz
	$(call build,release,soak_tests)
	$(call ctest,release) -R '^Soak' -E RandomEvents
	$(call build,sanitize,soak_tests)
	$(call ctest,sanitize) -R RandomEvents

install: build ## Install the program, its desktop entry and its icon under PREFIX
	cmake --install build/release --prefix $(PREFIX)

bench: build/release/build.ninja ## Measure the figures of docs/speed.md
	$(call build,release,bench)

format: packages ## Format the sources
	@clang-format -i $(SOURCES)

art: build/release/build.ninja ## Write contact sheets of the pictures and sounds to build/release/art
	$(call build,release,art)

packages: ## Install the Debian packages that are missing
	@scripts/install-packages

clean: ## Remove everything that was built
	rm -rf build

help: ## List these targets
	@sed -n 's/^\([a-z-]*\):.*## /\1\t/p' Makefile | expand -t 14

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
