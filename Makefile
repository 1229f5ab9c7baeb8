# A thin front to the CMake presets.

JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard assets bench src tests tools) -name '*.h' -o -name '*.cpp')

# $(call build,<preset>,<targets>)
build = cmake --build build/$(1) --parallel $(JOBS) --target $(2)
# $(call test,<preset>)
test = $(call build,$(1),all) && \
	ctest --test-dir build/$(1) --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: build run test check check-format tidy sanitize format art packages clean help

build: build/release/build.ninja ## Build build/release/brindle-duel
	$(call build,release,brindle-duel)

run: build ## Build and start the game; ARGS=... passes options
	build/release/brindle-duel $(ARGS)

test: build/release/build.ninja ## Run the tests
	$(call test,release)

check: check-format tidy sanitize ## All three of the following

check-format: packages ## Check the sources' formatting
	@clang-format --dry-run --Werror $(SOURCES)

tidy: build/release/build.ninja ## Run clang-tidy on the program and its tools
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/release --quiet \
		--extra-arg=-fno-caret-diagnostics

sanitize: build/sanitize/build.ninja ## Run the tests under ASan and UBSan
	$(call test,sanitize)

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
