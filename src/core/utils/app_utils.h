#pragma once

/// The place for helpers that concern the app as a whole. It has none.
namespace core::AppUtils {}
