/*
 * Keeps one data provider under watch and turns both its change events and its replacement into
 * the same itemsChanged call, so a subclass handles new items in one place. Label settings are
 * stored in the label source and end in labelsChanged.
 */
#include "platform/controls/DataControl.h"

#include "platform/events/DataChangeEvent.h"

namespace platform {

DataControl::DataControl() : provider_(std::make_shared<DataProvider>()) { watch(); }

DataControl::~DataControl() { unwatch(); }

void DataControl::watch() {
    provider_->addEventListener(DataChangeEvent::DATA_CHANGE, this, &DataControl::onDataChange, false, 0, true);
}

void DataControl::unwatch() {
    provider_->removeEventListener(DataChangeEvent::DATA_CHANGE, this, &DataControl::onDataChange);
}

void DataControl::setDataProvider(std::shared_ptr<DataProvider> provider) {
    // The old provider loses its listener before it is replaced, or its later changes would still
    // reach this control.
    unwatch();
    provider_ = provider ? std::move(provider) : std::make_shared<DataProvider>();
    watch();
    itemsChanged(nullptr);
}

void DataControl::onDataChange(DataChangeEvent& e) { itemsChanged(&e); }

void DataControl::setLabelField(std::string field) {
    labels_.setLabelField(std::move(field));
    labelsChanged();
}

void DataControl::setLabelFunction(LabelSource::LabelFunction fn) {
    labels_.setLabelFunction(std::move(fn));
    labelsChanged();
}

}  // namespace platform
