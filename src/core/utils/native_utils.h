#pragma once

/// The place for helpers that concern one kind of device. It has none.
namespace core::NativeUtils {}
